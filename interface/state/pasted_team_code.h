#pragma once

#include "data/set_data.h"

#include <optional>
#include <string>
#include <string_view>

namespace qorvid::state {

// What Enter can do with a query that reads as a pasted team-planner code.
enum class PastedCodeVerdict {
    Savable,         // a code of the loaded set naming at least one of its champions
    NotACode,        // looks like one ("…TFTSet16", "02…") but is not a code the game writes
    OtherSet,        // a code of another set: its slots would name the wrong champions
    NoKnownChampion, // a code of this set whose slots name none of its champions
};

struct PastedCode {
    PastedCodeVerdict verdict = PastedCodeVerdict::NotACode;
    long long codeSet = 0; // the set number the code names (0 when it names none)
};

// The verdict on `query` against the loaded set, or nothing when the query does not read as a code at
// all (an ordinary search).
std::optional<PastedCode> checkPastedCode(std::string_view query, const data::SetData& data);

// The notice's title and the line under it for a pasted code, in the player's words.
std::string pastedCodeTitle(const PastedCode& code);
std::string pastedCodeDetail(const PastedCode& code, long long loadedSet);

} // namespace qorvid::state
