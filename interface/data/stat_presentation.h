#pragma once

#include "data/json.h"
#include "data/named_colors.h"
#include "data/record_view.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Stat chips, stat icons, star scaling, cost colors and trait names: the small tables and functions the
// views share to present stats.
namespace qorvid::data {

// Where a stat icon comes from: the stats site (a path below its base address) or the program's assets.
enum class IconSource { StatsSite, Asset };
struct StatIcon {
    std::string_view key;
    IconSource source;
    std::string_view path;
};
const std::vector<StatIcon>& statIcons();
const StatIcon* statIconOf(std::string_view key);
// The full address of a stats-site icon ("https://…/icons/AD.svg"), or the asset path of an asset icon.
std::string statIconAddress(const StatIcon& icon);

// An ItemStats key's label, icon and whether its value is a percentage.
struct StatDisplay {
    std::string_view key;
    std::string_view label;
    std::string_view icon;
    bool percent = false;
};
const std::vector<StatDisplay>& statDisplay();
const StatDisplay* statDisplayOf(std::string_view key);
// "+" and the value rounded half up to an integer, with "%" for percentages: "+35%", "+0".
std::string formatStatValue(const StatDisplay& display, double value);

// The chips of an ItemStats map, in its order: entries that are null, missing, not numbers or 0 are left
// out; an entry whose key has no display counts as shown but draws no chip.
struct StatChip {
    std::string key;
    std::string label;
    std::string icon;
    std::string text;
};
struct StatChips {
    bool anyShown = false;       // false: the view says there are no stats
    std::vector<StatChip> chips;
};
StatChips statChipsOf(const Json& stats);

// How a StatList shows its values and the absence of stats.
inline constexpr std::string_view statValueColor = colors::slate100;
inline constexpr std::string_view radiantStatValueColor = colors::yellow400;
inline constexpr std::string_view noStatsText = "No base stats";
inline constexpr std::string_view noStatsColor = colors::slate400;

// The short label and color of the glyph the program draws for a stat icon it cannot load.
struct StatGlyph {
    std::string_view label;
    std::string_view color;
};
StatGlyph statGlyphOf(std::string_view key);

// A base stat at one, two and three stars: V, V × 1.8 and V × 1.8 × 1.8, each rounded half up.
struct StarValues {
    double star1 = 0;
    double star2 = 0;
    double star3 = 0;
};
StarValues starScaledValues(double base);

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};
// A champion's cost color (cost 1 to 5 and 11; gray for any other).
Rgb costRgb(double cost);
// The same color as text: "rgb(181, 181, 181)".
std::string costColor(double cost);

// The display names of a champion's trait keys, joined by ", ": the first trait whose id equals,
// ignoring case, "TFT16_" and the key with its first letter raised; else that capitalized key.
std::string traitDisplayNames(const Json& keys, const RecordViews& traits);

} // namespace qorvid::data
