#include "lib/process_end.h"

#include <cstdlib>

namespace qorvid::host {

void endProcess(int status)
{
    std::exit(status);
}

} // namespace qorvid::host
