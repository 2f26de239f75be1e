#pragma once

#include <stdexcept>
#include <string>

namespace qorvid::cli {

// A usage or input error: reported as one line on standard error with exit status 2, as is every other
// failure of a command.
struct CliError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr int usageErrorExitCode = 2;

} // namespace qorvid::cli
