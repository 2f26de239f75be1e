#pragma once

#include "data/named_colors.h"
#include "palette/rows/row_styles.h"

#include <optional>
#include <string_view>

// The color tables of the detail bodies: one place for each. Rows keep their own (row_styles.h).
namespace qorvid::palette::styles {

// The augment body's tier chip (border and text; no fill): prismatic cyan, gold, silver, any other gray.
PillStyle augmentDetailTierChip(std::string_view tier);
// The augment body's rating chip "Tier S" (20% fill): S to D; none for any other letter.
std::optional<PillStyle> augmentDetailRatingChip(std::string_view rating);
// The comp body's tier chip "Tier S" (fill and text): S red, A blue, B green, any other gray.
PillStyle compDetailTierChip(std::string_view tier);
// A chip without a style of its own (a trait's type and breakpoints, a comp's core units, a rating the
// table does not know): slate fill, light text, no border.
PillStyle plainDetailChip();
// The comp body's carry pills: blue.
PillStyle carryPill();
// An active trait's chip by its level (the 1-based position of the last breakpoint its count reaches):
// 1 gray, 2 gold, 3 or more cyan.
PillStyle activeTraitChip(int level);

// Headings and cells of the game-info tables.
inline constexpr Color tableHeading{colors::slate300};
inline constexpr Color tableCell{colors::slate100};
inline constexpr Color tableCellMuted{colors::slate400};
inline constexpr Color silverOddsHeading{colors::slate400};
inline constexpr Color goldOddsHeading{colors::yellow400};
inline constexpr Color prismaticOddsHeading{colors::purple400};
inline constexpr Color portalOdds{colors::indigo400};

} // namespace qorvid::palette::styles
