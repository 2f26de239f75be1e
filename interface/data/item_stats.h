#pragma once

#include "data/json.h"

#include <string_view>

namespace qorvid::data {

// The normalized stats of an item: a JSON object from a fixed key (ad, ap, as, hp, armor, mr, mana,
// manaRegen, crit, dodge, omnivamp, damageAmp) to a whole number, keys in the order they were found.
using ItemStats = Json;

// The stats of an item from its raw variables (name to number, e.g. {"AD": 0.35, "CritChance": 35})
// when any known name is among them, else from its stats or description text ("+15 AD").
// `rawStats` may be null; raw names without a stat key are ignored. A damage amp the description writes
// (`text`, "@DamageAmp*100@% … against Tanks") holds under a condition: it stays in the text, not in the stats.
ItemStats extractItemStats(std::string_view text, const Json* rawStats = nullptr);

// Whether `stats` already is a non-empty ItemStats: every key a stat key, every value a whole number.
// Raw names are capitalized ("AD", "Health"), so no raw map of the game's is mistaken for one.
bool isItemStats(const Json& stats);

} // namespace qorvid::data
