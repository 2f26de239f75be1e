#pragma once

#include "data/translatable.h"
#include "state/search_scope.h"

#include <array>
#include <optional>
#include <string_view>

namespace qorvid::state {

// The palette's seven tabs, in their fixed order. A tab's id equals the scope it lists.
struct Tab {
    std::string_view id;
    std::string_view label;
    std::string_view icon; // icon key
    std::string_view scope;
};

inline constexpr std::array<Tab, 7> tabs{{
    {"comps", QT_TRANSLATE_NOOP("Qorvid", "Comps"), "Layers", scope::comps},
    {"champions", QT_TRANSLATE_NOOP("Qorvid", "Champions"), "User", scope::champions},
    {"items", QT_TRANSLATE_NOOP("Qorvid", "Items"), "Package", scope::items},
    {"augments", QT_TRANSLATE_NOOP("Qorvid", "Augments"), "Zap", scope::augments},
    {"traits", QT_TRANSLATE_NOOP("Qorvid", "Traits"), "Hexagon", scope::traits},
    {"resources", QT_TRANSLATE_NOOP("Qorvid", "Resources"), "ExternalLink", scope::resources},
    {"gameinfo", QT_TRANSLATE_NOOP("Qorvid", "Game Info"), "CircleDot", scope::gameInfo},
}};

inline constexpr std::string_view defaultTabId = "comps";

enum class TabDirection { forward, backward };

// The position of a tab id in the tab list, if it is one.
std::optional<std::size_t> tabIndex(std::string_view id);

// The tab one step from `id` in `direction`, wrapping at both ends; from an id that is no tab, forward
// gives the first tab and backward the one before the last.
const Tab& neighborTab(std::string_view id, TabDirection direction);

} // namespace qorvid::state
