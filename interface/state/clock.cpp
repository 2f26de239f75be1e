#include "state/clock.h"

#include <chrono>

namespace qorvid::state {

long long SystemClock::nowMs() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace qorvid::state
