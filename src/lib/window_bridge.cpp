#include "window_bridge.h"

#include "event_hub.h"
#include "host_commands.h"
#include "main_thread.h"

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

} // namespace qorvid::host
