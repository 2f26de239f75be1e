#pragma once

#include <QString>

namespace qorvid::host {

inline constexpr int setupFailureExitCode = 1;
inline constexpr int startFailureExitCode = 2;
inline constexpr int notRunningExitCode = 3; // --hide or --quit while no Qorvid runs
inline constexpr int usageExitCode = 64;     // an option the program does not know

// Writes one fatal line to standard error.
void reportFatal(const QString& line);

// Writes one line to standard error about something the program goes on without.
void reportWarning(const QString& line);

// "Failed to setup app: error encountered during setup hook: " + reason.
QString setupFailureLine(const QString& reason);

} // namespace qorvid::host
