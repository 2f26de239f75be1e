#include "state/console_log.h"

#include <iostream>

namespace qorvid::state {

void logToConsole(std::string_view line) { std::cerr << line << std::endl; }

} // namespace qorvid::state
