#include "state/planner/planner_search.h"

#include "data/text_case.h"
#include "state/match_scoring.h"

#include <algorithm>

namespace qorvid::state::planner {

std::vector<PlannerMatch> plannerMatches(std::string_view query, const PlannerCatalog& catalog, std::size_t limit)
{
    const std::string lower = data::toLower(data::trimmed(query));
    std::vector<PlannerMatch> matches;
    if (lower.empty() || limit == 0) return matches;
    const SearchResults results = searchAll(lower, catalog.championViews(), catalog.itemViews(), {}, {}, {}, {});
    for (const SearchHit& hit : results.champions) matches.push_back({MatchKind::Champion, hit.view, hit.score});
    for (const SearchHit& hit : results.items) matches.push_back({MatchKind::Item, hit.view, hit.score});
    // Each list comes ranked; a stable sort by score keeps that order and puts champions first on a tie.
    std::stable_sort(matches.begin(), matches.end(), [](const PlannerMatch& a, const PlannerMatch& b) { return a.score > b.score; });
    if (matches.size() > limit) matches.resize(limit);
    return matches;
}

const data::RecordView* bestMatch(std::string_view query, MatchKind kind, const PlannerCatalog& catalog)
{
    const std::string lower = data::toLower(data::trimmed(query));
    if (lower.empty()) return nullptr;
    const bool champion = kind == MatchKind::Champion;
    const SearchResults results = champion ? searchAll(lower, catalog.championViews(), {}, {}, {}, {}, {})
                                           : searchAll(lower, {}, catalog.itemViews(), {}, {}, {}, {});
    const SearchHits& hits = champion ? results.champions : results.items;
    return hits.empty() ? nullptr : hits.front().view;
}

} // namespace qorvid::state::planner
