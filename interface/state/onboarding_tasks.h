#pragma once

#include "state/app_records.h"

#include <array>
#include <string_view>

namespace qorvid::state {

// The first-use checklist's task ids.
namespace task {
inline constexpr std::string_view toggleQorvid = "toggle_qorvid";
inline constexpr std::string_view searchAny = "search_any";
inline constexpr std::string_view favoriteItem = "favorite_item";
inline constexpr std::string_view useActions = "use_actions";
inline constexpr std::string_view copyLoadout = "copy_loadout";
inline constexpr std::string_view useTabs = "use_tabs";
} // namespace task

// The six default tasks in their order; "{mod}" in a label stands for the platform's modifier key.
struct OnboardingTaskTemplate {
    std::string_view id;
    std::string_view label;
    std::string_view icon; // icon key
};

inline constexpr std::array<OnboardingTaskTemplate, 6> onboardingTaskTemplates{{
    {task::toggleQorvid, "Toggle Qorvid with {mod}+Shift+I", "Zap"},
    {task::searchAny, "Search for an item, champion or augment", "Search"},
    {task::favoriteItem, "Favorite something using {mod}+F", "Star"},
    {task::useActions, "Select a result and use {mod}+K to open actions", "List"},
    {task::copyLoadout, "Search for a comp and copy a team code", "Copy"},
    {task::useTabs, "Navigate with Tab or {mod}+1-7", "Layers"},
}};

// The name of the platform the program runs on, in the form a web view reports it ("Win32", "MacIntel",
// "Linux x86_64").
std::string_view currentPlatformName();

// "⌘" when the platform name contains "mac" in any case, else "Ctrl".
std::string_view modifierKeyLabel(std::string_view platformName);

// The six default tasks, both flags false, with {mod} filled in for the platform.
RecordsPtr defaultOnboardingTasks(std::string_view platformName);

} // namespace qorvid::state
