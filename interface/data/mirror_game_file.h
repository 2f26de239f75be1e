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
// short reason, on text that is not JSON, is nested too deeply, holds more than the bounds below (told as
// soon as a count passes its bound, before the rest is read), or is not an object with a `setData` list
// and an `items` list.
Result<Json> parseMirrorGameFile(std::string_view text);

// What the game file may hold, far above any real file (set 16: 116 champions, 53 traits, 277 augments
// in its entry; a few thousand items and a few dozen entries in the whole file).
inline constexpr std::size_t maxMirrorSetEntries = 1000;       // entries of `setData`
inline constexpr std::size_t maxMirrorSetListLength = 5000;    // champions, traits, items or augments of one entry
inline constexpr std::size_t maxMirrorItems = 50000;           // entries of `items`

} // namespace qorvid::data
