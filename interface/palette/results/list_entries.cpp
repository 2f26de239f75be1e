#include "palette/results/list_entries.h"

#include "data/record.h"
#include "data/text_case.h"

#include <algorithm>
#include <array>

namespace qorvid::palette {

namespace {

struct ResultGroup {
    std::string_view heading;
    RowKind kind;
    state::SearchHits state::SearchResults::*hits;
};

constexpr std::array<ResultGroup, 7> resultGroups{{
    {"Game Info", RowKind::GameInfo, &state::SearchResults::gameInfo},
    {"Champions", RowKind::Champion, &state::SearchResults::champions},
    {"Items", RowKind::Item, &state::SearchResults::items},
    {"Augments", RowKind::Augment, &state::SearchResults::augments},
    {"Traits", RowKind::Trait, &state::SearchResults::traits},
    {"Comps", RowKind::Comp, &state::SearchResults::comps},
    {"Resources", RowKind::Resource, &state::SearchResults::resources},
}};

constexpr std::string_view systemUpdateValue = "system-update";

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
    bool hasRow() const
    {
        return std::any_of(entries.begin(), entries.end(), [](const ListEntry& e) { return !e.value.empty(); });
    }
};

void addCategoryBrowser(Builder& list, const state::AppSnapshot& state)
{
    list.add(EntryType::Checklist);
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

std::string emptyNoticeDetail(std::string_view scope, std::string_view query)
{
    if (scope == state::scope::all) return "Try searching for champions, items, or comps";
    return "No " + std::string(scope) + " match \"" + std::string(query) + "\"";
}

ListEntries listEntries(const ListInputs& in)
{
    const state::AppSnapshot& s = in.state;
    const bool inAll = s.searchScope == state::scope::all;
    const bool hasQuery = !s.query.empty();
    Builder list;

    if (!hasQuery && inAll) addCategoryBrowser(list, s);

    if (hasQuery && inAll) {
        const auto suggestions = state::suggestScopes(s.query);
        if (!suggestions.empty()) {
            const int group = list.heading("Filters");
            for (const state::ScopeSuggestion& suggestion : suggestions) {
                ListEntry& row = list.add(EntryType::ScopeSuggestion, "filter-" + std::string(suggestion.row->scope), group);
                row.scopeSuggestion = suggestion.row;
                row.suggestedForBoostOnly = !suggestion.matchesQuery();
            }
        }
    }
    if (hasQuery) {
        const auto suggestions = state::suggestSubfilters(s.query);
        if (!suggestions.empty()) {
            const int group = list.heading("Subfilters");
            for (const state::SubfilterSuggestion& suggestion : suggestions)
                list.add(EntryType::SubfilterSuggestion,
                         "subfilter-" + std::string(suggestion.row->subfilter.type()) + "-"
                             + subfilterValueText(suggestion.row->subfilter),
                         group)
                    .subfilterSuggestion = suggestion.row;
        }
    }

    const bool settings = s.searchScope == state::scope::system;
    if (settings) list.add(EntryType::SettingsView);

    const bool system = !in.actionsMenuOpen && inAll
        && (!hasQuery || data::toLower(s.query).find("update") != std::string::npos);
    const bool anyResult = std::any_of(resultGroups.begin(), resultGroups.end(),
                                       [&](const ResultGroup& g) { return !(in.results.*g.hits).empty(); });
    const bool browser = !hasQuery && inAll;
    if (!list.hasRow() && !system && !anyResult && !settings && !browser)
        list.add(EntryType::EmptyNotice).detail = emptyNoticeDetail(s.searchScope, s.query);

    if (system) {
        const int group = list.heading("System");
        list.add(EntryType::SystemUpdate, std::string(systemUpdateValue), group).disabled = in.updating;
    }

    for (const ResultGroup& g : resultGroups) {
        const state::SearchHits& hits = in.results.*g.hits;
        if (hits.empty()) continue;
        const int group = list.heading(g.heading);
        for (const state::SearchHit& hit : hits) {
            ListEntry& row = list.add(EntryType::Record, std::string(data::recordId(hit.record())), group);
            row.record = &hit.record();
            row.kind = g.kind;
        }
    }
    return std::move(list.entries);
}

} // namespace qorvid::palette
