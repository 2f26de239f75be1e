#pragma once

#include "data/json.h"
#include "data/set_data.h"

#include <QVariantMap>

namespace qorvid::palette::detail {

// The game-info body: {name, description, layout ("table", "loot" or "plain"), columns [{title, align
// ("left", "center", "right"), headingColor, cellColor, cellSize, mono}], rows [[{text, color}]], tip
// (the pool's duplicator tip), lootTables [{name, gold, sunshards, items [{name, odds}]}]}.
// Economy cells that hold a list are written as its values joined by ", ", an object as "key: value"
// pairs; the "Level" and "XP Required" headings are for entries about levels whose keys are levels.
// An entry of category "recipes" lists every pair of the set's components with the item it makes, from
// the items' recipes of `set`.
QVariantMap gameInfoBody(const data::Json& entry, const data::SetData* set = nullptr);

} // namespace qorvid::palette::detail
