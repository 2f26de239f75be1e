#pragma once

#include "commands/command_reply.h"

#include <string>

namespace qorvid::host {

class MainThread;
class Windows;

// hide_window: hides the caller's window. Main thread; always resolves with null.
CommandReply hideWindow(Windows& windows, const std::string& callerWindow);

// open_settings: focuses the settings window, creating it first when there is none. Runs on a worker
// thread and waits for the main thread to do it; a failure answers the window's error text.
CommandReply openSettings(MainThread& mainThread, Windows& windows);

} // namespace qorvid::host
