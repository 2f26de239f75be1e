#pragma once

#include "data/named_colors.h"
#include "state/tabs.h"

#include <array>
#include <string>
#include <string_view>

namespace qorvid::palette {

// What the TabBar adds to each of the seven tabs (state::tabs, same order): the number it shows, and
// its color, used for the active fill (20 %), border (30 %) and the hover fill (10 %), and its active
// text color.
struct TabBarStyle {
    std::string_view number;
    std::string_view color;
    std::string_view activeText;
};

inline constexpr std::array<TabBarStyle, state::tabs.size()> tabBarStyles{{
    {"1", colors::blue500, colors::blue300},
    {"2", colors::purple500, colors::purple300},
    {"3", colors::amber500, colors::amber300},
    {"4", colors::cyan500, colors::cyan300},
    {"5", colors::teal500, colors::teal300},
    {"6", colors::green500, colors::green300},
    {"7", colors::rose500, colors::rose300},
}};

// A tab's shortcut in its tooltips, named with the platform's modifier key: "⌘2" on Apple platforms,
// "Ctrl+2" elsewhere.
inline std::string tabShortcut(std::string_view modifierKey, std::string_view number)
{
    const std::string modifier(modifierKey);
    return modifier == "⌘" ? modifier + std::string(number) : modifier + "+" + std::string(number);
}

} // namespace qorvid::palette
