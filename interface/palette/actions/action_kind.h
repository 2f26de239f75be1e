#pragma once

#include "data/json.h"

#include <string_view>

// What the record actions need to know of a record, beyond the kind by which they go
// (data::actionKindOf).
namespace qorvid::palette {

// Whether the footer offers the actions menu for the record: every kind but a game-info entry, and a
// game-info entry only when it has a url of its own or in its data.
bool offersActions(const data::Json& record);

// The name of the kind a favorite of the record is stored with (data::favoriteKindOf): "champion",
// "item", "comp", "augment", "trait", "resource" or "gameinfo".
std::string_view favoriteKindOf(const data::Json& record);

// A comp the player saved: its id begins with "custom-".
bool isCustomComp(const data::Json& record);

// The record's team code, empty when it has none.
std::string_view teamCodeOf(const data::Json& record);

} // namespace qorvid::palette
