#pragma once

#include "data/json.h"
#include "data/set_data.h"

#include "palette/detail/body_values.h"

namespace qorvid::palette::detail {

// The game-info body; each cell has its color resolved (its own, else its column's).
// Economy cells that hold a list are written as its values joined by ", ", an object as "key: value"
// pairs; the "Level" and "XP Required" headings are for entries about levels whose keys are levels.
// An entry of category "recipes" lists every pair of the set's components with the item it makes, from
// the items' recipes of `set`.
GameInfoBodyValue gameInfoBody(const data::Json& entry, const data::SetData* set = nullptr);

} // namespace qorvid::palette::detail
