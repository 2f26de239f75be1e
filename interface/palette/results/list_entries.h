#pragma once

#include "palette/home/category_browser.h"
#include "palette/rows/row_kind.h"
#include "state/app_snapshot.h"
#include "state/match_scoring.h"
#include "state/scope_suggestions.h"
#include "state/subfilter_suggestions.h"

#include <optional>
#include <string>
#include <vector>

namespace qorvid::palette {

// The kinds of entry the palette's result list holds, top to bottom.
enum class EntryType {
    Heading,             // a group's heading
    Checklist,           // the home view's first-use checklist card
    Welcome,             // the home view's welcome line
    BrowserRecord,       // the home view's "Jump Back In" or "Favorites" row
    Category,            // the home view's "Explore" row
    ScopeSuggestion,     // "Filter by {Label}"
    SubfilterSuggestion, // "Filter {scope} by {Label}"
    SettingsView,        // scope "system"
    EmptyNotice,         // "No results found"
    SystemUpdate,        // "Update Data"
    Record,              // a result row
};

struct ListEntry {
    EntryType type = EntryType::Record;
    std::string value;   // the highlight value of a row; empty for entries that are no row
    std::string heading; // a heading's text
    std::string detail;  // the empty notice's second line
    int group = -1;      // the position of the row's heading in the list
    bool disabled = false;
    bool suggestedForBoostOnly = false; // ScopeSuggestion: the query matched nothing of it
    const data::Json* record = nullptr;                             // Record, BrowserRecord
    std::string browserType;                                        // BrowserRecord: the entry's type
    const BrowseCategory* category = nullptr;                       // Category
    std::optional<RowKind> kind;                                    // Record: its group's kind
    const state::ScopeSuggestionRow* scopeSuggestion = nullptr;     // ScopeSuggestion
    const state::SubfilterSuggestionRow* subfilterSuggestion = nullptr; // SubfilterSuggestion

    // A row the highlight can rest on.
    bool selectable() const { return !value.empty() && !disabled; }
    bool isRecordRow() const { return type == EntryType::Record && selectable(); }
};

using ListEntries = std::vector<ListEntry>;

struct ListInputs {
    const state::AppSnapshot& state;
    const state::SearchResults& results;
    bool actionsMenuOpen = false;
    bool updating = false; // a data update started from the palette runs
};

// The list in its fixed order: the category browser (empty query, scope "all": the checklist card,
// the welcome line when no recent or favorite entry resolves, "Jump Back In", "Favorites", "Explore"); "Filters" (a query in
// scope "all" with scope suggestions); "Subfilters" (a query with subfilter suggestions); the settings
// view (scope "system"); the empty notice when no row is listed (not beside the category browser or
// the settings view, which are content of their own);
// "System" (menu closed, scope "all", the query empty or containing "update"); then the result groups
// "Game Info", "Champions", "Items", "Augments", "Traits", "Comps", "Resources", each when non-empty.
ListEntries listEntries(const ListInputs& inputs);

// Texts of the entries, one place for each.
std::string scopeSuggestionTitle(const state::ScopeSuggestionRow& row);    // "Filter by Champions"
std::string scopeSuggestionSubtitle(const state::ScopeSuggestionRow& row); // "Show only champions"
std::string subfilterSuggestionTitle(const state::SubfilterSuggestionRow& row);    // "Filter champions by 3-cost"
std::string subfilterSuggestionSubtitle(const state::SubfilterSuggestionRow& row); // "Show only 3-cost champions"
inline constexpr std::string_view emptyNoticeTitle = "No results found";
std::string emptyNoticeDetail(std::string_view scope, std::string_view query);

} // namespace qorvid::palette
