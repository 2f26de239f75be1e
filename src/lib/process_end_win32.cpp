#include "lib/process_end.h"

#include <cstdio>

#include <windows.h>

namespace qorvid::host {

void endProcess(int status)
{
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(status));
    // Terminating the calling process does not return; should it fail, the usual exit.
    ExitProcess(static_cast<UINT>(status));
}

} // namespace qorvid::host
