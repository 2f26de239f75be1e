#pragma once

#include <functional>
#include <string>

namespace qorvid::state {

// A transient notice at the top center of the window. A notice with the id of one still shown replaces
// it in place (a loading notice turns into the success or error notice of the same operation).
struct Notification {
    enum class Kind { Plain, Success, Error, Loading };
    Kind kind = Kind::Plain;
    std::string title;
    std::string id;                     // empty: a notice of its own
    std::string description;
    std::string actionLabel;            // empty: no action button
    std::function<void()> action;
    int durationMs = 0;                 // 0: the host's default for the kind

    // A notice of the progress or outcome of an operation, replacing the one with the same id.
    static Notification status(Kind kind, std::string title, std::string id)
    {
        Notification notification;
        notification.kind = kind;
        notification.title = std::move(title);
        notification.id = std::move(id);
        return notification;
    }
};

class Notifier {
public:
    virtual ~Notifier() = default;
    virtual void notify(Notification notification) = 0;
};

// Runs a function once after a delay, on the interface's thread.
class Scheduler {
public:
    virtual ~Scheduler() = default;
    virtual void after(int milliseconds, std::function<void()> task) = 0;
};

} // namespace qorvid::state
