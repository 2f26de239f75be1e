#pragma once

#include "state/planner/planner_board.h"
#include "state/planner/planner_catalog.h"

#include <vector>

namespace qorvid::state::planner {

// One trait the board counts.
struct TraitCount {
    const PlannerTrait* trait = nullptr;
    int count = 0;      // distinct champions carrying it (emblems included), or a team-up's members present
    int current = 0;    // the breakpoint reached, 0 when none
    int next = 0;       // the next breakpoint, 0 when the last is reached
    TraitStyle style = TraitStyle::None; // the style of the breakpoint reached

    bool operator==(const TraitCount&) const = default;
};

struct TraitTally {
    std::vector<TraitCount> active;  // best style first, then the larger count, then by name
    std::vector<TraitCount> oneMore; // not active, one champion short of their first breakpoint, by name
};

// The traits `board` activates. A champion counts once for a trait however many copies stand on the
// board; an emblem makes its holder count for its trait; a team-up counts its champions present.
// O(units × traits per unit) and a pass over the team-ups.
TraitTally tallyTraits(const PlannerBoard& board, const PlannerCatalog& catalog);

} // namespace qorvid::state::planner
