#pragma once

#include "data/json.h"

#include <optional>
#include <string_view>

namespace qorvid::data {

// The game assigns every champion of a set a 12-bit team-planner code; a team code's slots hold them.
// A champion record carries its code as `teamPlannerCode`.

// The team-planner code of a champion record: its own `teamPlannerCode`, else the code the compiled-in
// set-16 dataset gives a champion of the same id (documents stored before codes were carried have none),
// else nothing.
std::optional<int> teamPlannerCodeOf(const Json& champion);

// The code the compiled-in set-16 dataset gives the champion `id`, or nothing.
std::optional<int> compiledInTeamPlannerCode(std::string_view id);

} // namespace qorvid::data
