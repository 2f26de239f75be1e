#pragma once

#include "state/planner/planner_catalog.h"

#include <string_view>
#include <vector>

namespace qorvid::state::planner {

enum class MatchKind { Champion, Item };

struct PlannerMatch {
    MatchKind kind = MatchKind::Champion;
    const data::RecordView* view = nullptr;
    int score = 0;
};

// The champions and items the planner's field offers for `query`, ranked as the palette's search
// ranks them (typos, initials and short names included): the higher score first, a champion before an
// item on a tie. At most `limit` matches; none for an empty query.
std::vector<PlannerMatch> plannerMatches(std::string_view query, const PlannerCatalog& catalog, std::size_t limit);

// The one champion or item a typed name means: the best match of that kind, else nothing.
const data::RecordView* bestMatch(std::string_view query, MatchKind kind, const PlannerCatalog& catalog);

} // namespace qorvid::state::planner
