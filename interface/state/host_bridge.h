#pragma once

#include "data/json.h"
#include "data/result.h"

#include <functional>
#include <memory>
#include <string>

namespace qorvid::state {

// The interface's only way to the host: named commands with a JSON object of named arguments, and
// named events. Everything completes later on the interface's own thread.
class HostBridge {
public:
    using Reply = data::Result<data::Json>; // the command's JSON result, or its error text
    using ReplyHandler = std::function<void(Reply)>;
    using EventHandler = std::function<void(const data::Json& payload)>;

    // Unsubscribes when destroyed.
    class Subscription {
    public:
        virtual ~Subscription() = default;
    };

    virtual ~HostBridge() = default;

    // Calls a host command; `done` runs exactly once, on the interface's thread.
    virtual void invoke(const std::string& command, data::Json arguments, ReplyHandler done) = 0;

    // Listens to a host event ("window-toggled") for as long as the subscription lives.
    virtual std::unique_ptr<Subscription> listen(const std::string& event, EventHandler handler) = 0;
};

} // namespace qorvid::state
