#pragma once

#include "palette/answers/answer_presenter.h"
#include "palette/home/category_browser.h"
#include "palette/rows/row_kind.h"
#include "state/app_snapshot.h"
#include "state/match_scoring.h"
#include "state/search_rows.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>
#include <vector>

namespace qorvid::palette {

// The kinds of entry the palette's result list holds, top to bottom; QML reads them as EntryType.Heading, ….
namespace EntryTypes {
Q_NAMESPACE
QML_NAMED_ELEMENT(EntryType)
enum class Type {
    Heading,             // a group's heading
    Welcome,             // the home view's welcome line
    BrowserRecord,       // the home view's "Jump Back In" or "Favorites" row
    Category,            // the home view's "Explore" row
    ScopeSuggestion,     // "Filter by {Label}"
    SubfilterSuggestion, // "Filter {scope} by {Label}"
    SettingsView,        // scope "system"
    EmptyNotice,         // "No results for …"
    SystemUpdate,        // "Update Data"
    Command,             // another command: "Settings", "Favorites", "Clear Local Storage"
    Record,              // a result row
    Answer,              // the answer to the question typed, above every group
};
Q_ENUM_NS(Type)
} // namespace EntryTypes
using EntryType = EntryTypes::Type;

struct ListEntry {
    EntryType type = EntryType::Record;
    std::string value;   // the highlight value of a row; empty for entries that are no row
    std::string heading; // a heading's text
    std::string title;   // the empty notice's first line
    std::string detail;  // the empty notice's second line
    int group = -1;      // the position of the row's heading in the list
    bool disabled = false;
    const data::Json* record = nullptr;                             // Record, BrowserRecord
    std::string browserType;                                        // BrowserRecord: the entry's type
    const BrowseCategory* category = nullptr;                       // Category
    std::optional<RowKind> kind;                                    // Record: its group's kind
    const state::ScopeSuggestionRow* scopeSuggestion = nullptr;     // ScopeSuggestion
    const state::SubfilterSuggestionRow* subfilterSuggestion = nullptr; // SubfilterSuggestion
    const state::PaletteCommand* command = nullptr;                 // Command
    AnswerPtr answer;                                               // Answer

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
    AnswerPtr answer;      // the answer to the query, first of the list; null when it asks none
};

// The list: the category browser (empty query, scope "all"; the view keeps the first-use checklist above
// the list): the welcome line when no recent or favorite entry resolves, "Jump Back In", "Favorites",
// "Explore", then "System" with "Update Data" while the actions menu is closed; the settings view (scope
// "system"); the answer row ("Answer") when the query asks a question; the empty notice when nothing else
// is listed; then the groups of state::searchRows in its order, best group first: "Subfilters",
// "Filters", "System" (the commands), "Game Info", "Champions", "Items", "Augments", "Traits", "Comps",
// "Resources".
ListEntries listEntries(const ListInputs& inputs);

// Texts of the entries, one place for each.
std::string scopeSuggestionTitle(const state::ScopeSuggestionRow& row);    // "Filter by Champions"
std::string scopeSuggestionSubtitle(const state::ScopeSuggestionRow& row); // "Show only champions"
std::string subfilterSuggestionTitle(const state::SubfilterSuggestionRow& row);    // "Filter champions by 3-cost"
std::string subfilterSuggestionSubtitle(const state::SubfilterSuggestionRow& row); // "Show only 3-cost champions"
std::string commandSubtitle(const state::PaletteCommand& command); // "Show your favorites on the home view"
// A pasted team code lists nothing but is no miss: the notice says what Enter does with it.
std::string emptyNoticeTitle(std::string_view query);                          // No results for "zzz"
std::string emptyNoticeDetail(std::string_view scope); // the way out

} // namespace qorvid::palette
