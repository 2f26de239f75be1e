#pragma once

#include "state/tabs.h"

#include <array>
#include <string>
#include <string_view>

namespace qorvid::palette {

// What the TabBar adds to each of the seven tabs (state::tabs, same order): the number it shows, and
// its colour, used for the active fill (20 %), border (30 %) and the hover fill (10 %), and its active
// text colour.
struct TabBarStyle {
    std::string_view number;
    std::string_view colour;
    std::string_view activeText;
};

inline constexpr std::array<TabBarStyle, state::tabs.size()> tabBarStyles{{
    {"1", "#2b7fff", "#8ec5ff"},
    {"2", "#ad46ff", "#dab2ff"},
    {"3", "#fe9a00", "#ffd230"},
    {"4", "#00b8db", "#53eafd"},
    {"5", "#00bba7", "#46ecd5"},
    {"6", "#00c950", "#7bf1a8"},
    {"7", "#ff2056", "#ffa1ad"},
}};

// A tab's shortcut in its tooltips, named with the platform's modifier key: "⌘2" on Apple platforms,
// "Ctrl+2" elsewhere.
inline std::string tabShortcut(std::string_view modifierKey, std::string_view number)
{
    const std::string modifier(modifierKey);
    return modifier == "⌘" ? modifier + std::string(number) : modifier + "+" + std::string(number);
}

} // namespace qorvid::palette
