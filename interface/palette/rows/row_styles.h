#pragma once

#include "data/json.h"
#include "state/subfilter.h"

#include <optional>
#include <string>
#include <string_view>

// The style tables of result rows, badges, chips, champion portraits and item icons: one place for each.
// Colours are sRGB hex with an opacity; `qmlColor` writes them as "#AARRGGBB" for the views.
namespace qorvid::palette::styles {

struct Colour {
    std::string_view rgb;  // "#rrggbb"
    double opacity = 1.0;
};
// "#rrggbb" (or "rgb(r, g, b)") at an opacity, as "#aarrggbb" with the opacity rounded to a byte: the one
// conversion of colours for the views.
std::string qmlColor(std::string_view colour, double opacity);
// "#rrggbb" when opaque, else as above.
std::string qmlColor(Colour colour);

// The colour of a subfilter: a cost's costColor, a tier's colour ("rgb(r, g, b)"); any other tier is silver's.
std::string subfilterColor(const state::Subfilter& subfilter);

// A pill or badge: fill, text and border.
struct PillStyle {
    Colour fill;
    Colour text;
    Colour border;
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
    Colour bottom;
    Colour top;
};
std::optional<Gradient> compTierGradient(std::string_view tier);
inline constexpr Colour compTierText{"#000000"};

// A resource category's icon colour and pill; a category outside the catalogue's six gets the kind pill
// and a grey icon.
struct CategoryStyle {
    Colour icon;
    PillStyle pill;
};
CategoryStyle resourceCategoryStyle(std::string_view category);
inline constexpr Colour unknownCategoryIcon{"#90a1b9"};

// Row colours the rows draw themselves.
inline constexpr Colour favoriteStar{"#fdc700"};
inline constexpr Colour plainStar{"#90a1b9"};
inline constexpr Colour gameInfoIcon{"#51a2ff"};
inline constexpr Colour gameInfoDescriptionHighlighted{"#f1f5f9"};
inline constexpr Colour resourceDescriptionHighlighted{"#cad5e2"};
inline constexpr Colour iconButtonHover{"#45556c", 0.5};
inline constexpr Colour imageBackdrop{"#1d293d"};

// ChampionPortrait: its own cost border scale (1 to 5; any other cost #314158), sizes and colours.
Colour portraitCostColor(double cost);
struct PortraitSize {
    int image = 48;
    int unlockMarker = 16;
    int itemStrip = 16;
};
// "sm", "md" or "lg"; any other name is "md".
PortraitSize portraitSize(std::string_view size);
inline constexpr Colour portraitHoverBorder{"#00d3f2"};
inline constexpr Colour portraitStarBadge{"#fdc700"};
inline constexpr Colour portraitBadgeFill{"#0f172b"};
inline constexpr Colour portraitStripBorder{"#314158"};
inline constexpr Colour portraitStripHoverBorder{"#90a1b9"};
inline constexpr Colour portraitCardHint{"#62748e"};
inline constexpr Colour portraitName{"#90a1b9"};

// ItemIcon: "sm" 40, "md" 48, "lg" 96 px square; any other name is "md".
int itemIconSize(std::string_view size);

// The border treatment drawn over an item's picture: the artifact frame when its id contains "artifact",
// else the radiant frame when it is radiant, else the mythic frame for a few named items; empty for none.
std::string_view itemBorderTreatment(std::string_view itemId, bool isRadiant);
std::string_view itemBorderTreatment(const data::Json& item);

} // namespace qorvid::palette::styles
