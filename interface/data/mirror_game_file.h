#pragma once

#include "json.h"
#include "result.h"

#include <string_view>

namespace qorvid::data {

// Reads the game-data mirror's game file (every set and item of the game in one object, tens of MB) in
// one pass, building only what a set document can use: the `setData` entries and the items of the
// families the conversion reads (core and radiant items, emblems, augments). The older `sets` member and
// every other item are dropped as they are read, so the tree never holds the whole file. Fails, with a
// short reason, on text that is not JSON, is nested too deeply, or is not an object with a `setData` list
// and an `items` list.
Result<Json> parseMirrorGameFile(std::string_view text);

} // namespace qorvid::data
