#pragma once

#include <algorithm>
#include <array>
#include <string_view>

// Every color the program draws, by name, as sRGB hex: the one home of color values. The style tables
// of every layer name their colors from here; the views read the same table as the QML singleton
// `NamedColors` (palette/presentation/named_colors_map.h).
//
// Interface tones are named by hue and shade, lighter to darker as the number grows (Tailwind's scale,
// its current values; `…Classic` is the earlier sRGB scale's value where a view is drawn in it). The
// game's own colors, the comp tier gradients and the notification tones are named for what they show.
#define QORVID_NAMED_COLORS(X)                                                                             \
    X(white, "#ffffff")                                                                                    \
    X(black, "#000000")                                                                                    \
    X(slate100, "#f1f5f9")                                                                                 \
    X(slate200, "#e2e8f0")                                                                                 \
    X(slate300, "#cad5e2")                                                                                 \
    X(slate400, "#90a1b9")                                                                                 \
    X(slate500, "#62748e")                                                                                 \
    X(slate600, "#45556c")                                                                                 \
    X(slate700, "#314158")                                                                                 \
    X(slate800, "#1d293d")                                                                                 \
    X(slate900, "#0f172b")                                                                                 \
    X(slate925, "#0b1222")                                                                                 \
    X(slate700Classic, "#334155")                                                                          \
    X(slate900Classic, "#0f172a")                                                                          \
    X(gray300, "#d1d5dc")                                                                                  \
    X(gray400, "#99a1af")                                                                                  \
    X(gray500, "#6a7282")                                                                                  \
    X(red300, "#ffa2a2")                                                                                   \
    X(red400, "#ff6467")                                                                                   \
    X(red500, "#fb2c36")                                                                                   \
    X(orange300, "#ffb86a")                                                                                \
    X(orange400, "#ff8904")                                                                                \
    X(orange500, "#ff6900")                                                                                \
    X(amber300, "#ffd230")                                                                                 \
    X(amber400, "#ffb900")                                                                                 \
    X(amber500, "#fe9a00")                                                                                 \
    X(amber200Classic, "#fde68a")                                                                          \
    X(amber500Classic, "#f59e0b")                                                                          \
    X(amber900Classic, "#78350f")                                                                          \
    X(yellow300, "#ffdf20")                                                                                \
    X(yellow400, "#fdc700")                                                                                \
    X(yellow500, "#f0b100")                                                                                \
    X(yellow500Classic, "#eab308")                                                                         \
    X(green300, "#7bf1a8")                                                                                 \
    X(green400, "#05df72")                                                                                 \
    X(green500, "#00c950")                                                                                 \
    X(green500Classic, "#22c55e")                                                                          \
    X(emerald500, "#00bc7d")                                                                               \
    X(teal300, "#46ecd5")                                                                                  \
    X(teal400, "#00d5be")                                                                                  \
    X(teal500, "#00bba7")                                                                                  \
    X(cyan300, "#53eafd")                                                                                  \
    X(cyan400, "#00d3f2")                                                                                  \
    X(cyan500, "#00b8db")                                                                                  \
    X(blue200, "#bedbff")                                                                                  \
    X(blue300, "#8ec5ff")                                                                                  \
    X(blue400, "#51a2ff")                                                                                  \
    X(blue500, "#2b7fff")                                                                                  \
    X(blue600, "#155dfc")                                                                                  \
    X(blue200Classic, "#bfdbfe")                                                                           \
    X(blue900Classic, "#1e3a8a")                                                                           \
    X(indigo300, "#a3b3ff")                                                                                \
    X(indigo400, "#7c86ff")                                                                                \
    X(indigo500, "#615fff")                                                                                \
    X(indigo500Classic, "#6366f1")                                                                         \
    X(purple300, "#dab2ff")                                                                                \
    X(purple400, "#c27aff")                                                                                \
    X(purple500, "#ad46ff")                                                                                \
    X(purple400Classic, "#c084fc")                                                                         \
    X(purple500Classic, "#a855f7")                                                                         \
    X(purple200Classic, "#e9d5ff")                                                                         \
    X(purple900Classic, "#581c87")                                                                         \
    X(pink300, "#fda5d5")                                                                                  \
    X(pink400, "#fb64b6")                                                                                  \
    X(pink500, "#f6339a")                                                                                  \
    X(rose300, "#ffa1ad")                                                                                  \
    X(rose400, "#ff637e")                                                                                  \
    X(rose500, "#ff2056")                                                                                  \
    X(tierSilver, "#b5b5b5")                                                                               \
    X(gameMagicDamage, "#2ea8c0")                                                                          \
    X(gamePhysicalDamage, "#e98e32")                                                                       \
    X(gameHealth, "#00cc00")                                                                               \
    X(gameMana, "#0099ff")                                                                                 \
    X(gameArmor, "#ffd700")                                                                                \
    X(gameMagicResist, "#8b5cf6")                                                                          \
    X(compTierSBottom, "#fb1737")                                                                          \
    X(compTierSTop, "#fe3e4b")                                                                             \
    X(compTierABottom, "#fd551b")                                                                          \
    X(compTierATop, "#ff8d1b")                                                                             \
    X(compTierBBottom, "#ffd201")                                                                          \
    X(compTierBTop, "#f2e82f")                                                                             \
    X(compTierCBottom, "#64fc0e")                                                                          \
    X(compTierCTop, "#b7ff3b")                                                                             \
    X(compTierXBottom, "#00e7ff")                                                                          \
    X(compTierXTop, "#12ffdd")                                                                             \
    X(noticeFill, "#111b2e")                                                                               \
    X(successFill, "#001f0f")                                                                              \
    X(successBorder, "#003d1c")                                                                            \
    X(successText, "#59f3a6")                                                                              \
    X(errorFill, "#2d0607")                                                                                \
    X(errorBorder, "#4d0408")                                                                              \
    X(errorText, "#ff9ea1")

namespace qorvid::colors {

#define QORVID_DEFINE_COLOR(name, hex) inline constexpr std::string_view name = hex;
QORVID_NAMED_COLORS(QORVID_DEFINE_COLOR)
#undef QORVID_DEFINE_COLOR

struct NamedColor {
    std::string_view name;
    std::string_view hex; // "#rrggbb"
};

// The whole table, in the order above.
#define QORVID_LIST_COLOR(name, hex) NamedColor{#name, hex},
inline constexpr std::array namedColors{QORVID_NAMED_COLORS(QORVID_LIST_COLOR)};
#undef QORVID_LIST_COLOR

constexpr bool isHexColor(std::string_view hex)
{
    if (hex.size() != 7 || hex[0] != '#') return false;
    for (const char c : hex.substr(1))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}
static_assert(std::ranges::all_of(namedColors, [](const NamedColor& color) { return isHexColor(color.hex); }),
              "every named color is \"#rrggbb\" in lower case");

} // namespace qorvid::colors
