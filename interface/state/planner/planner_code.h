#pragma once

#include "data/result.h"
#include "state/planner/planner_board.h"
#include "state/planner/planner_catalog.h"

#include <string>
#include <string_view>
#include <vector>

namespace qorvid::state::planner {

// What of a board its code cannot hold.
enum class LeftOut {
    Unit,  // a unit past the code's ten slots, or a champion with no planner code
    Stars, // a unit above one star: codes carry no stars
    Items, // a unit's items: codes carry none
};

struct NotInCode {
    std::size_t unit = 0; // index into the board's units
    LeftOut what = LeftOut::Unit;

    bool operator==(const NotInCode&) const = default;
};

struct PlannerCode {
    std::string code;                  // "02", ten 3-digit slots ("000" for empty ones), "TFTSet<N>"
    std::vector<NotInCode> notInCode;  // in unit order
};

// The game's team-planner code of `board`: its first ten units that have a planner code, in order.
PlannerCode encodeBoard(const PlannerBoard& board, const PlannerCatalog& catalog);

// "unit", "stars" or "items".
std::string_view leftOutName(LeftOut what);

// The board a pasted or stored code holds (one-star units without items), or why it cannot be opened,
// in the words the palette uses for a pasted code ("Not a team code", "This code is for Set 15", …).
data::Result<PlannerBoard> boardFromCode(std::string_view code, const PlannerCatalog& catalog);

} // namespace qorvid::state::planner
