#pragma once

#include "data/json.h"
#include "data/set_data.h"

#include "palette/detail/body_values.h"

namespace qorvid::palette::detail {

// The champion body; the splash picture is tried by the English name first, then the record's picture.
ChampionBodyValue championBody(const data::Json& champion, const data::SetData& data);

} // namespace qorvid::palette::detail
