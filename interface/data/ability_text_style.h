#pragma once

#include "data/ability_text.h"

#include <string_view>
#include <utility>
#include <vector>

// How ability segments are drawn: the damage color table and the color and icon of each segment.
namespace qorvid::data {

// Name to color: magicDamage, physicalDamage, trueDamage, health, mana, armor, magicResist.
const std::vector<std::pair<std::string_view, std::string_view>>& damageColors();
std::string_view damageColor(std::string_view name);

// The color of an amount segment: damage by its type; heal and bonus by the stat they scale with
// (ap, ad, health, armor, mr, mana, attackspeed), else white for a bonus and green for a heal. Empty for
// text and indicators, which are drawn in the text color and as icons.
std::string_view segmentColor(const TextSegment& segment);

// The statIcons key of an indicator's stat ("mr" draws "magicResist"), or empty for a stat without icon.
std::string_view indicatorIconKey(std::string_view stat);

} // namespace qorvid::data
