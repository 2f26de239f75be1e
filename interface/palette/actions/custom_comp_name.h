#pragma once

#include "state/app_records.h"

#include <string>

namespace qorvid::palette {

// The name of a comp saved from a pasted team code: "Comp " and the local time of `timeMs` as en-US
// writes it with an abbreviated month, the day, the hour and two-digit minutes ("Comp Dec 14, 7:05 PM").
std::string customCompName(long long timeMs);

// `name` when no comp of `comps` has it, else the first of "name (2)", "name (3)", … that none has.
std::string unusedCompName(const std::string& name, const state::Records& comps);

} // namespace qorvid::palette
