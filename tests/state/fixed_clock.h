#pragma once

#include "state/clock.h"

// A clock that shows the time it is told.
class FixedClock final : public qorvid::state::Clock {
public:
    explicit FixedClock(long long now) : now_(now) {}
    long long nowMs() const override { return now_; }
    void set(long long now) { now_ = now; }

private:
    long long now_;
};
