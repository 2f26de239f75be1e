#pragma once

#include "data/json.h"
#include "data/result.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qorvid::data {

// The game assigns every champion of a set a 12-bit team-planner code; a team code's slots hold them.
// A champion record carries its code as `teamPlannerCode`.

// The team-planner code of a champion record: its own `teamPlannerCode`, else the code the compiled-in
// set-16 dataset gives a champion of the same id (documents stored before codes were carried have none),
// else nothing.
std::optional<int> teamPlannerCodeOf(const Json& champion);

// The code the compiled-in set-16 dataset gives the champion `id`, or nothing.
std::optional<int> compiledInTeamPlannerCode(std::string_view id);

// Team-planner codes are 12-bit numbers; 0 is the empty slot.
inline constexpr int maxTeamPlannerCode = 0xfff;

// Champion apiName -> team-planner code.
using PlannerCodes = std::unordered_map<std::string, int>;

// The codes of the set `mutator` in the mirror's team-planner file ({mutator: [{character_id,
// team_planner_code, …}, …], …}); nothing when there is no file or it has no list for the set. Entries
// without an id or a whole-number code, or with code 0 (no code), are skipped, and an id listed twice
// keeps its first code. Fails,
// with a reason, when a code is outside 1 to maxTeamPlannerCode or two champions share one: a team
// code could not tell them apart.
Result<PlannerCodes> readPlannerCodes(const Json* plannerFile, std::string_view mutator);

} // namespace qorvid::data
