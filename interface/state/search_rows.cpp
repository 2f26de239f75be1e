#include "state/search_rows.h"

#include "data/text_case.h"

#include <algorithm>
#include <array>

namespace qorvid::state {

namespace {

struct RecordGroup {
    RowGroup group;
    data::RecordKind kind;
    SearchHits SearchResults::*hits;
};

constexpr std::array<RecordGroup, 7> recordGroups{{
    {RowGroup::GameInfo, data::RecordKind::GameInfo, &SearchResults::gameInfo},
    {RowGroup::Champions, data::RecordKind::Champion, &SearchResults::champions},
    {RowGroup::Items, data::RecordKind::Item, &SearchResults::items},
    {RowGroup::Augments, data::RecordKind::Augment, &SearchResults::augments},
    {RowGroup::Traits, data::RecordKind::Trait, &SearchResults::traits},
    {RowGroup::Comps, data::RecordKind::Comp, &SearchResults::comps},
    {RowGroup::Resources, data::RecordKind::Resource, &SearchResults::resources},
}};

void addGroup(std::vector<SearchRowGroup>& groups, RowGroup group, std::vector<SearchRow> rows)
{
    if (!rows.empty()) groups.push_back({group, std::move(rows)});
}

} // namespace

std::optional<data::RecordKind> SearchRowGroup::recordKind() const
{
    for (const RecordGroup& g : recordGroups)
        if (g.group == group) return g.kind;
    return std::nullopt;
}

std::vector<SearchRowGroup> searchRows(const SearchRowInputs& in)
{
    std::vector<SearchRowGroup> groups;
    const bool typed = !data::trimmed(in.query).empty();
    const bool inAll = in.scope == scope::all;
    if (typed) {
        std::vector<SearchRow> subfilters;
        for (const SubfilterSuggestion& s : suggestSubfilters(in.query))
            subfilters.push_back({.score = s.score, .subfilterSuggestion = s.row});
        addGroup(groups, RowGroup::Subfilters, std::move(subfilters));
    }
    if (typed && inAll) {
        std::vector<SearchRow> filters;
        for (const ScopeSuggestion& s : suggestScopes(in.query))
            if (s.matchesQuery()) filters.push_back({.score = s.score, .scopeSuggestion = s.row});
        addGroup(groups, RowGroup::Filters, std::move(filters));
    }
    if (typed && inAll && in.commands) {
        std::vector<SearchRow> commands;
        for (const CommandSuggestion& s : suggestCommands(in.query)) commands.push_back({.score = s.score, .command = s.command});
        addGroup(groups, RowGroup::Commands, std::move(commands));
    }
    for (const RecordGroup& g : recordGroups) {
        std::vector<SearchRow> rows;
        for (const SearchHit& hit : in.results.*g.hits) rows.push_back({.score = hit.score, .hit = &hit});
        addGroup(groups, g.group, std::move(rows));
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const SearchRowGroup& a, const SearchRowGroup& b) { return a.best() > b.best(); });
    return groups;
}

} // namespace qorvid::state
