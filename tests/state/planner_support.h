#pragma once

#include "data/compiled_in_set_data.h"
#include "data/set_data.h"
#include "state/planner/planner_board.h"
#include "state/planner/planner_catalog.h"

#include <initializer_list>
#include <string>

// The planner's view of the compiled-in set, built once for every test of a program.
inline const qorvid::state::planner::PlannerCatalog& compiledInCatalog()
{
    static const qorvid::state::planner::PlannerCatalog catalog(qorvid::data::makeSetData(qorvid::data::loadCompiledInSetData()));
    return catalog;
}

// A board of one-star units without items.
inline qorvid::state::planner::PlannerBoard boardOfIds(std::initializer_list<const char*> ids)
{
    qorvid::state::planner::PlannerBoard board;
    for (const char* id : ids) board.add(id);
    return board;
}
