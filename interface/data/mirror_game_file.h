#pragma once

#include "data/json.h"
#include "data/result.h"

#include <string_view>

namespace qorvid::data {

// Whether the `setData` entry `a` is a better choice of current set than `b`: a higher `number`, then
// the standard mode (mutator "TFTSet" + number), then more augments.
bool isBetterSetEntry(const Json& a, const Json& b);

// Reads the game-data mirror's game file (every set and item of the game in one object, tens of MB) in
// one pass, building only what a set document can use: the one `setData` entry of the current set
// (isBetterSetEntry) and the items of the families the conversion reads (core and radiant items, emblems,
// augments). The older `sets` member, the other sets and every other item are dropped as they are read,
// so the tree never holds the whole file. Fails, with a
// short reason, on text that is not JSON, is nested too deeply, or is not an object with a `setData` list
// and an `items` list.
Result<Json> parseMirrorGameFile(std::string_view text);

} // namespace qorvid::data
