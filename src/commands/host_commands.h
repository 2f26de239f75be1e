#pragma once

#include "commands/command_reply.h"

#include <functional>
#include <string>

class QThreadPool;

namespace qorvid::host {

struct AppState;
class HotkeyBackend;
class JsonStore;
class MainThread;
class Windows;

// What the host commands work on.
struct CommandServices {
    AppState& appState;
    JsonStore& setDataStore;
    Windows& windows;
    HotkeyBackend& hotkey;
    MainThread& mainThread;
    QThreadPool& workers;
};

// The host's command boundary: the six commands the pages may call, by name. hide_window runs on the
// main thread; the others run on the worker pool, forwarding their window and hotkey operations to the
// main thread. Any other name is answered with an error.
class HostCommands {
public:
    using ReplyHandler = std::function<void(CommandReply)>;

    explicit HostCommands(CommandServices services) : services_(services) {}

    // Starts the command and returns at once; `done` is called once, later, on a worker thread or the
    // main thread. `callerWindow` is the label of the window whose page calls.
    void invoke(const std::string& command, data::Json arguments, std::string callerWindow, ReplyHandler done);

private:
    CommandServices services_;
};

} // namespace qorvid::host
