#pragma once

#include "data/json.h"

#include <string_view>

namespace qorvid::palette {

// The kind of the record a detail view shows, by data::detailKindOf. A record of no kind has no body.
enum class DetailKind { None, Champion, Item, Augment, Trait, Comp, GameInfo };

DetailKind detailKindOf(const data::Json& record);
// "champion", "item", "augment", "trait", "comp", "gameInfo", "" for none: the names the frame loads bodies by.
std::string_view detailKindName(DetailKind kind);

} // namespace qorvid::palette
