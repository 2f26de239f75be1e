#pragma once

#include <functional>

namespace qorvid::state {

// Runs long work (parsing and converting a large download) away from the interface's thread. `job` runs
// elsewhere and returns what to do next; that continuation runs later on the caller's thread.
class BackgroundWork {
public:
    using Continuation = std::function<void()>;
    virtual ~BackgroundWork() = default;
    virtual void run(std::function<Continuation()> job) = 0;
};

// Runs the job and its continuation at once, on the caller's thread (the command line, tests).
class InlineWork final : public BackgroundWork {
public:
    void run(std::function<Continuation()> job) override { job()(); }
};

} // namespace qorvid::state
