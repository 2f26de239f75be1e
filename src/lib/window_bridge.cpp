#include "lib/window_bridge.h"

#include "commands/host_commands.h"
#include "lib/event_hub.h"
#include "lib/host_windows.h"
#include "lib/main_thread.h"
#include "lib/window_labels.h"

#include <QGuiApplication>

namespace qorvid::host {

WindowBridge::WindowBridge(HostCommands& commands, EventHub& events, MainThread& mainThread, std::string windowLabel)
    : commands_(commands), events_(events), mainThread_(mainThread), windowLabel_(std::move(windowLabel))
{
}

void WindowBridge::invoke(const std::string& command, data::Json arguments, ReplyHandler done)
{
    commands_.invoke(command, std::move(arguments), windowLabel_,
                     [mainThread = &mainThread_, done = std::move(done)](CommandReply reply) {
                         mainThread->post([done, reply = std::move(reply)] { done(reply); });
                     });
}

std::unique_ptr<state::HostBridge::Subscription> WindowBridge::listen(const std::string& event, EventHandler handler)
{
    return events_.listen(event, std::move(handler));
}

PageBridge::PageBridge(Windows& windows, WindowBridge& main, WindowBridge& settings)
    : windows_(windows), main_(main), settings_(settings)
{
}

WindowBridge& PageBridge::actingPage() const
{
    const QWindow* settings = windows_.window(QString::fromUtf8(settingsWindowLabel));
    return settings && QGuiApplication::focusWindow() == settings ? settings_ : main_;
}

void PageBridge::invoke(const std::string& command, data::Json arguments, ReplyHandler done)
{
    actingPage().invoke(command, std::move(arguments), std::move(done));
}

std::unique_ptr<state::HostBridge::Subscription> PageBridge::listen(const std::string& event, EventHandler handler)
{
    return main_.listen(event, std::move(handler));
}

} // namespace qorvid::host
