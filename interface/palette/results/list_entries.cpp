#include "palette/results/list_entries.h"

#include "data/record.h"
#include "data/text_case.h"
#include "state/pasted_team_code.h"


namespace qorvid::palette {

namespace {

// The heading of each group of rows.
std::string_view groupHeading(state::RowGroup group)
{
    switch (group) {
    case state::RowGroup::Subfilters: return "Subfilters";
    case state::RowGroup::Filters: return "Filters";
    case state::RowGroup::Commands: return "System";
    case state::RowGroup::GameInfo: return "Game Info";
    case state::RowGroup::Champions: return "Champions";
    case state::RowGroup::Items: return "Items";
    case state::RowGroup::Augments: return "Augments";
    case state::RowGroup::Traits: return "Traits";
    case state::RowGroup::Comps: return "Comps";
    case state::RowGroup::Resources: return "Resources";
    }
    return {};
}

constexpr std::string_view systemUpdateValue = "system-update";
constexpr std::string_view answerValue = "answer";

std::string subfilterValueText(const state::Subfilter& subfilter)
{
    if (const int* cost = std::get_if<int>(&subfilter.value())) return std::to_string(*cost);
    return std::get<std::string>(subfilter.value());
}

class Builder {
public:
    ListEntries entries;

    // Adds an entry of `type` and returns it for its details.
    ListEntry& add(EntryType type, std::string value = {}, int group = -1)
    {
        ListEntry& entry = entries.emplace_back();
        entry.type = type;
        entry.value = std::move(value);
        entry.group = group;
        return entry;
    }
    // Adds a heading and returns its position, the group of the rows below it.
    int heading(std::string_view text)
    {
        add(EntryType::Heading).heading = std::string(text);
        return static_cast<int>(entries.size()) - 1;
    }
};

void addCategoryBrowser(Builder& list, const state::AppSnapshot& state)
{
    const CategoryBrowserContent content = categoryBrowserContent(state);
    if (content.welcome()) list.add(EntryType::Welcome);
    const auto addRecord = [&](const BrowserEntry& entry, int group) {
        ListEntry& row = list.add(EntryType::BrowserRecord, entry.value, group);
        row.record = entry.record;
        row.browserType = entry.type;
    };
    if (content.recent) addRecord(*content.recent, list.heading("Jump Back In"));
    if (!content.favorites.empty()) {
        const int group = list.heading("Favorites");
        for (const BrowserEntry& entry : content.favorites) addRecord(entry, group);
    }
    const int explore = list.heading("Explore");
    for (const BrowseCategory& category : browseCategories)
        list.add(EntryType::Category, std::string(category.id), explore).category = &category;
}

} // namespace

std::string scopeSuggestionTitle(const state::ScopeSuggestionRow& row) { return "Filter by " + std::string(row.label); }

std::string scopeSuggestionSubtitle(const state::ScopeSuggestionRow& row)
{
    return "Show only " + data::toLower(row.label);
}

std::string subfilterSuggestionTitle(const state::SubfilterSuggestionRow& row)
{
    return "Filter " + std::string(row.scope) + " by " + std::string(row.label);
}

std::string subfilterSuggestionSubtitle(const state::SubfilterSuggestionRow& row)
{
    return "Show only " + std::string(row.label) + " " + std::string(row.scope);
}

std::string commandSubtitle(const state::PaletteCommand& command)
{
    switch (command.id) {
    case state::PaletteCommandId::Settings: return "Hotkey, game art, start at login and your data";
    case state::PaletteCommandId::UpdateData: return "Bring the current set data";
    case state::PaletteCommandId::Favorites: return "Show your favorites on the home view";
    case state::PaletteCommandId::ClearLocalStorage: return "Open Settings to erase favorites, recents, saved comps and settings";
    }
    return {};
}

std::string emptyNoticeTitle(std::string_view query)
{
    const std::string_view typed = data::trimmed(query);
    if (typed.empty()) return "No results found";
    return "No results for \"" + std::string(typed) + "\"";
}

std::string emptyNoticeDetail(std::string_view scope)
{
    if (scope == state::scope::all) return "Try a name, a short name such as ie or j4, a cost such as 3-cost, or settings";
    return "Nothing in " + std::string(scope) + " matches; Escape searches every kind";
}

ListEntries listEntries(const ListInputs& in)
{
    const state::AppSnapshot& s = in.state;
    const bool home = s.query.empty() && s.searchScope == state::scope::all;
    Builder list;

    if (home) addCategoryBrowser(list, s);
    const bool settings = s.searchScope == state::scope::system;
    if (settings) list.add(EntryType::SettingsView);

    // A pasted code lists nothing else: Enter acts on the code, and the notice says how.
    const std::optional<state::PastedCode> pasted = s.data ? state::checkPastedCode(s.query, *s.data) : std::nullopt;
    std::vector<state::SearchRowGroup> groups;
    if (!pasted) groups = state::searchRows({s.query, s.searchScope, in.results, !in.actionsMenuOpen});
    const bool answered = in.answer && !pasted && !home && !settings;
    if (answered) list.add(EntryType::Answer, std::string(answerValue), list.heading("Answer")).answer = in.answer;
    if (groups.empty() && !home && !settings && !answered) {
        ListEntry& notice = list.add(EntryType::EmptyNotice);
        notice.title = pasted ? state::pastedCodeTitle(*pasted) : emptyNoticeTitle(s.query);
        notice.detail = pasted ? state::pastedCodeDetail(*pasted, s.data->setNumber()) : emptyNoticeDetail(s.searchScope);
    }
    if (home && !in.actionsMenuOpen) {
        const int group = list.heading("System");
        list.add(EntryType::SystemUpdate, std::string(systemUpdateValue), group).disabled = in.updating;
    }

    for (const state::SearchRowGroup& g : groups) {
        const int group = list.heading(groupHeading(g.group));
        for (const state::SearchRow& row : g.rows) {
            if (row.subfilterSuggestion) {
                const state::Subfilter& subfilter = row.subfilterSuggestion->subfilter;
                list.add(EntryType::SubfilterSuggestion,
                         "subfilter-" + std::string(subfilter.type()) + "-" + subfilterValueText(subfilter), group)
                    .subfilterSuggestion = row.subfilterSuggestion;
            } else if (row.scopeSuggestion) {
                list.add(EntryType::ScopeSuggestion, "filter-" + std::string(row.scopeSuggestion->scope), group)
                    .scopeSuggestion = row.scopeSuggestion;
            } else if (row.command && row.command->id == state::PaletteCommandId::UpdateData) {
                list.add(EntryType::SystemUpdate, std::string(systemUpdateValue), group).disabled = in.updating;
            } else if (row.command) {
                list.add(EntryType::Command, "command-" + std::string(row.command->value), group).command = row.command;
            } else {
                ListEntry& entry = list.add(EntryType::Record, std::string(data::recordId(row.hit->record())), group);
                entry.record = &row.hit->record();
                entry.kind = g.recordKind();
            }
        }
    }
    return std::move(list.entries);
}

} // namespace qorvid::palette
