#pragma once

#include "data/named_colors.h"
#include "data/set_data.h"
#include "data/translatable.h"
#include "state/app_snapshot.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the palette shows before anything is typed in the scope "all": the last record looked at, the
// first favorites and the categories to browse, resolved against the loaded set data.
namespace qorvid::palette {

struct BrowseCategory {
    std::string_view id; // the scope it opens, or plannerCategoryId
    std::string_view label;
    std::string_view icon; // icon key
    std::string_view color;
};

// The category that opens the team planner rather than a scope.
inline constexpr std::string_view plannerCategoryId = "planner";

// The "Explore" group, in order.
inline constexpr std::array<BrowseCategory, 9> browseCategories{{
    {"comps", QT_TRANSLATE_NOOP("Qorvid", "Comps"), "PanelsTopLeft", colors::purple400},
    {plannerCategoryId, QT_TRANSLATE_NOOP("Qorvid", "Team Planner"), "LayoutGrid", colors::pink400},
    {"champions", QT_TRANSLATE_NOOP("Qorvid", "Champions"), "User", colors::green400},
    {"items", QT_TRANSLATE_NOOP("Qorvid", "Items"), "Package", colors::orange400},
    {"traits", QT_TRANSLATE_NOOP("Qorvid", "Traits"), "Hexagon", colors::cyan400},
    {"augments", QT_TRANSLATE_NOOP("Qorvid", "Augments"), "Zap", colors::yellow400},
    {"gameinfo", QT_TRANSLATE_NOOP("Qorvid", "Game Info"), "Database", colors::blue400},
    {"resources", QT_TRANSLATE_NOOP("Qorvid", "Resources"), "ExternalLink", colors::teal400},
    {"system", QT_TRANSLATE_NOOP("Qorvid", "Settings"), "Settings", colors::slate400},
}};

// "Browse all " and the label in lower case, in the interface's language.
std::string browseSubtitle(const BrowseCategory& category);

// The category of this id, if any.
const BrowseCategory* browseCategory(std::string_view id);

// The list values that keep the browser's records apart from search results with the same id.
inline constexpr std::string_view recentValuePrefix = "recent-";
inline constexpr std::string_view favoriteValuePrefix = "favorite-";

// A favorite or recent entry resolved to its record.
struct BrowserEntry {
    std::string value;   // "recent-" or "favorite-" followed by the id
    std::string type;    // the entry's type: "champion", "item", …
    const data::Json* record = nullptr;
};

// The record a favorite or recent entry {id, type, name, timestamp} denotes, looked up by its type:
// "champion", "item", "augment", "trait", "comp" (the set data's comps, not the saved ones) or
// "gameinfo". Nothing for another type, an id the data lacks, or no data.
const data::Json* resolveBrowserEntry(const data::Json& entry, const data::SetData* data);

// The pill of an entry's type: its first letter raised ("Champion", "Gameinfo").
std::string browserTypePill(std::string_view type);

inline constexpr std::size_t browserFavoriteCount = 5;
inline constexpr std::string_view welcomeLine = QT_TRANSLATE_NOOP("Qorvid", "Welcome to Qorvid! Start by exploring categories below.");

struct CategoryBrowserContent {
    std::optional<BrowserEntry> recent;  // "Jump Back In": the newest recent search, when it resolves
    std::vector<BrowserEntry> favorites; // "Favorites": those of the first five that resolve, in order
    // "Welcome to Qorvid!…": neither a recent entry nor a favorite resolves.
    bool welcome() const { return !recent && favorites.empty(); }
};

CategoryBrowserContent categoryBrowserContent(const state::AppSnapshot& state);

} // namespace qorvid::palette
