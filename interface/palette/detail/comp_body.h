#pragma once

#include "data/json.h"
#include "data/set_data.h"

#include "palette/detail/body_values.h"

namespace qorvid::palette::detail {

// The comp body: its team decoded from its code, each unit with the items of its first position entry.
CompBodyValue compBody(const data::Json& comp, const data::SetData& data);

// An active trait of a team: the trait, how many units carry it, and its level (the 1-based position of
// the last breakpoint the count reaches).
struct ActiveTrait {
    const data::Json* trait = nullptr;
    int count = 0;
    int level = 0;
};
// The traits a team activates, most units first (equal counts in first-counted order); a champion
// listed twice counts twice; keys that name no trait, and traits without breakpoints, are dropped.
std::vector<ActiveTrait> activeTraits(const std::vector<std::string>& championIds, const data::SetData& data);

} // namespace qorvid::palette::detail
