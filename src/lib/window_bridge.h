#pragma once

#include "host_bridge.h"

#include <string>

namespace qorvid::host {

class EventHub;
class HostCommands;
class MainThread;

// The host as the pages of one window see it: commands go to the host's command boundary with this
// window as the caller, replies come back on the main (interface) thread, events come from the host's
// event hub.
class WindowBridge final : public state::HostBridge {
public:
    WindowBridge(HostCommands& commands, EventHub& events, MainThread& mainThread, std::string windowLabel);

    void invoke(const std::string& command, data::Json arguments, ReplyHandler done) override;
    std::unique_ptr<Subscription> listen(const std::string& event, EventHandler handler) override;

private:
    HostCommands& commands_;
    EventHub& events_;
    MainThread& mainThread_;
    const std::string windowLabel_;
};

} // namespace qorvid::host
