#pragma once

#include <functional>

namespace qorvid::host {

class Host;

// Called once start-up has succeeded, just before the event loop runs.
using StartedHook = std::function<void(Host&)>;

// The host's start-up sequence: registers its facilities, creates the palette window showing the
// interface's root page, runs the set-up hook and the event loop. Returns the process exit status:
// 0 when the last window was closed, non-zero after a fatal failure (reported on standard error).
int runHost(int argc, char** argv, const StartedHook& onStarted = {});

} // namespace qorvid::host
