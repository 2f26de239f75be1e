#pragma once

#include "data/record_view.h"

#include <string>
#include <string_view>
#include <vector>

namespace qorvid::data {

// One champion of a decoded team code.
struct DecodedUnit {
    std::string championId;   // the matched champion's id
    std::string championName; // the matched champion's name, trimmed
    int stars = 1;            // team codes carry no star level
    // A code holds no board position: `position` is the unit's slot number in the code (0 for the
    // first slot after "02", empty and unknown slots counted), so units never share a place; `row` and
    // `col` lay the slots out over a 7-column board, `position` / 7 and `position` % 7.
    int position = 0;
    int row = 0;
    int col = 0;

    bool operator==(const DecodedUnit&) const = default;
};

struct DecodedTeam {
    std::vector<DecodedUnit> units; // in slot order; unresolvable slots are left out
    std::string setId;              // the "TFTSet<digits>" suffix, "TFTSet16" when the code has none
    std::string raw;                // the code without its suffix, lower-cased, "02" still in front

    bool operator==(const DecodedTeam&) const = default;
};

// The game's codes hold ten slots; no code is decoded beyond them.
inline constexpr std::size_t teamCodeSlots = 10;
// The most hexadecimal digits a code holds ("02" and ten 3-digit slots) and the longest set suffix
// ("TFTSet" and a set number of at most three digits).
inline constexpr std::size_t maxTeamCodeDigits = 2 + 3 * teamCodeSlots;
inline constexpr std::size_t maxSetSuffixLength = 6 + 3;

// Whether `text`, trimmed, is at most maxTeamCodeDigits hexadecimal digits immediately followed by
// "TFTSet" and a set number, e.g. "0235901c35d35634c02534334b000000TFTSet16": a pasted text longer than
// the game's codes is not one.
bool isTeamCode(std::string_view text);

// Decodes a team-planner code into the champions of `champions` it names. The code is not trimmed;
// after an optional "02", every three hexadecimal digits are one slot holding a champion's 12-bit
// team-planner code (teamPlannerCodeOf); "000" is an empty slot, and a code no champion has is left
// out. Leftover digits, slots beyond teamCodeSlots, and everything from a character that is not a
// hexadecimal digit on, are ignored, so a stored code of any length yields at most ten units.
DecodedTeam decodeTeamCode(std::string_view code, const RecordViews& champions);

} // namespace qorvid::data
