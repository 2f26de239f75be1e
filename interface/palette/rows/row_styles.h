#pragma once

#include "data/json.h"
#include "data/named_colors.h"
#include "state/subfilter.h"

#include <optional>
#include <string>
#include <string_view>

// The style tables of result rows, badges, chips, champion portraits and item icons: one place for each.
// Colors are sRGB hex with an opacity; `qmlColor` writes them as "#AARRGGBB" for the views.
namespace qorvid::palette::styles {

struct Color {
    std::string_view rgb;  // "#rrggbb"
    double opacity = 1.0;
};
// "#rrggbb" (or "rgb(r, g, b)") at an opacity, as "#aarrggbb" with the opacity rounded to a byte: the one
// conversion of colors for the views.
std::string qmlColor(std::string_view color, double opacity);
// "#rrggbb" when opaque, else as above.
std::string qmlColor(Color color);

// The color of a subfilter: a cost's costColor ("rgb(r, g, b)"), a tier's named color ("#rrggbb"; any
// other tier is silver's), a trait type the traits scope's cyan.
std::string subfilterColor(const state::Subfilter& subfilter);

// A pill or badge: fill, text and border.
struct PillStyle {
    Color fill;
    Color text;
    Color border;
};

// The kind pill of every row ("Champion", "Item", …); the game-info row's pill while highlighted.
PillStyle kindPill();
PillStyle highlightedGameInfoPill();

// An augment's tier pill by its tier ("silver", "gold", "prismatic"); any other tier is silver.
PillStyle augmentTierStyle(std::string_view tier);

// The RatingBadge of an augment's rating ("S" to "D"); none for any other rating.
std::optional<PillStyle> ratingBadgeStyle(std::string_view rating);

// The CompTierBadge background, a vertical gradient from `bottom` to `top`, by the comp's tier ("S", "A",
// "B", "C", "X"); none for any other tier, "D" included.
struct Gradient {
    Color bottom;
    Color top;
};
std::optional<Gradient> compTierGradient(std::string_view tier);
inline constexpr Color compTierText{colors::black};

// A resource category's icon color and pill; a category outside the catalog's six gets the kind pill
// and a gray icon.
struct CategoryStyle {
    Color icon;
    PillStyle pill;
};
CategoryStyle resourceCategoryStyle(std::string_view category);
inline constexpr Color unknownCategoryIcon{colors::slate400};

// Row colors the rows draw themselves.
inline constexpr Color favoriteStar{colors::yellow400};
inline constexpr Color plainStar{colors::slate400};
inline constexpr Color gameInfoIcon{colors::blue400};
inline constexpr Color gameInfoDescriptionHighlighted{colors::slate100};
inline constexpr Color resourceDescriptionHighlighted{colors::slate300};
inline constexpr Color iconButtonHover{colors::slate600, 0.5};
inline constexpr Color imageBackdrop{colors::slate800};

// ChampionPortrait: its own cost border scale (1 to 5; any other cost #314158), sizes and colors.
Color portraitCostColor(double cost);
struct PortraitSize {
    int image = 48;
    int unlockMarker = 16;
    int itemStrip = 16;
};
// "sm", "md" or "lg"; any other name is "md".
PortraitSize portraitSize(std::string_view size);
inline constexpr Color portraitHoverBorder{colors::cyan400};
inline constexpr Color portraitStarBadge{colors::yellow400};
inline constexpr Color portraitBadgeFill{colors::slate900};
inline constexpr Color portraitStripBorder{colors::slate700};
inline constexpr Color portraitStripHoverBorder{colors::slate400};
inline constexpr Color portraitCardHint{colors::slate500};
inline constexpr Color portraitName{colors::slate400};

// ItemIcon: "sm" 40, "md" 48, "lg" 96 px square; any other name is "md".
int itemIconSize(std::string_view size);

// The border treatment drawn over an item's picture: the artifact frame when its id contains "artifact",
// else the radiant frame when it is radiant, else the mythic frame for a few named items; empty for none.
std::string_view itemBorderTreatment(std::string_view itemId, bool isRadiant);
std::string_view itemBorderTreatment(const data::Json& item);

} // namespace qorvid::palette::styles
