#include "lib/host_log.h"

#include <cstdio>
#include <string>

namespace qorvid::host {

void logLine(std::string_view line)
{
    // One locked stream operation per line, so lines from worker threads never mix.
    std::string text(line);
    text.push_back('\n');
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

} // namespace qorvid::host
