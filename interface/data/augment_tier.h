#pragma once

#include <optional>
#include <string_view>

namespace qorvid::data {

// An augment's tier ("silver", "gold" or "prismatic") from the game's art of it: the numeral that ends
// the file name, in either of the game's spellings — "Feast_I", "Tiniest-TitanIII", "BandThieves3",
// "Missing-T2" — 1 or I silver, 2 or II gold, 3 or III prismatic. Nothing when the name ends in none.
std::optional<std::string_view> augmentTierOfArt(std::string_view assetPath);

} // namespace qorvid::data
