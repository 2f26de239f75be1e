#pragma once

#include "state/host_bridge.h"

#include <string>

namespace qorvid::host {

class EventHub;
class HostCommands;
class MainThread;
class Windows;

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

// The host as the interface's pages see it. The pages of both windows share the interface's controllers,
// so a command goes through the bridge of the window whose page is acting: the one that holds the
// keyboard focus (keys and clicks reach a page there), else the palette. `hide_window` from the settings
// window's page hides the settings window.
class PageBridge final : public state::HostBridge {
public:
    PageBridge(Windows& windows, WindowBridge& main, WindowBridge& settings);

    void invoke(const std::string& command, data::Json arguments, ReplyHandler done) override;
    std::unique_ptr<Subscription> listen(const std::string& event, EventHandler handler) override;

private:
    WindowBridge& actingPage() const;

    Windows& windows_;
    WindowBridge& main_;
    WindowBridge& settings_;
};

} // namespace qorvid::host
