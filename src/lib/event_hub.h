#pragma once

#include "data/json.h"
#include "state/host_bridge.h"

#include <functional>
#include <memory>
#include <string>

namespace qorvid::host {

// The host's events, delivered to every listener of their name. Main thread only.
class EventHub {
public:
    using Handler = state::HostBridge::EventHandler;

    EventHub();
    ~EventHub();

    // Listens until the subscription is destroyed; a subscription may outlive the hub.
    std::unique_ptr<state::HostBridge::Subscription> listen(std::string event, Handler handler);

    // Calls the listeners of `event` subscribed now, in the order they subscribed. A listener that
    // unsubscribes another during the call stops that one from being called.
    void publish(const std::string& event, const data::Json& payload);

private:
    struct Listeners;
    std::shared_ptr<Listeners> listeners_;
};

} // namespace qorvid::host
