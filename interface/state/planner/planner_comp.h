#pragma once

#include "state/app_records.h"
#include "state/planner/planner_board.h"
#include "state/planner/planner_catalog.h"

#include <string>

namespace qorvid::state::planner {

// A comp of the player's own made in the planner: a custom comp ({id, name, teamCode, timestamp}) that
// also keeps the board as `units`: [{championId, stars, items: [item id, …]}, …], so stars, items and
// units past the code's ten come back when it is opened again.
RecordPtr plannedComp(std::string id, std::string name, const PlannerBoard& board, const PlannerCatalog& catalog,
                      long long timestamp);

// The board a comp holds: its `units` when it has them (entries naming no champion of the set are left
// out, stars brought within 1 to 3, items the set does not know dropped), else its team code decoded.
PlannerBoard boardOfComp(const data::Json& comp, const PlannerCatalog& catalog);

} // namespace qorvid::state::planner
