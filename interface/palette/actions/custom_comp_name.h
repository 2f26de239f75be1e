#pragma once

#include <string>

namespace qorvid::palette {

// The name of a comp saved from a pasted team code: "Comp " and the local time of `timeMs` as en-US
// writes it with an abbreviated month, the day, the hour and two-digit minutes ("Comp Dec 14, 7:05 PM").
std::string customCompName(long long timeMs);

} // namespace qorvid::palette
