#pragma once

#include <string_view>

namespace qorvid::host {

// Writes one host log line ("✓ …") to standard output. Nothing is attached there when the program is
// started normally; a failed write is never an error.
void logLine(std::string_view line);

} // namespace qorvid::host
