#pragma once

namespace qorvid::host {

// Ends the program with `status` once main's own teardown has run (the event loop quit, every window,
// thread and file of the program closed in order). On Windows the libraries' unload handlers are skipped:
// ExitProcess first kills every thread still running (the system's and Qt's internal ones) and then runs
// those handlers, and the MinGW C++ runtime's waits there on a thread lock such a killed thread held,
// so the process would never end. Elsewhere the usual exit.
[[noreturn]] void endProcess(int status);

} // namespace qorvid::host
