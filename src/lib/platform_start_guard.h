#pragma once

namespace qorvid::host {

// Held while the application object is created. Without a graphical session Qt ends the process with
// several lines of its own and an abort; under this guard the start ends instead with one line saying
// that a graphical session is needed, and startFailureExitCode. Qt's other messages of that time are
// held back and passed on when the guard goes.
class PlatformStartGuard {
public:
    PlatformStartGuard();
    ~PlatformStartGuard();

    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};

} // namespace qorvid::host
