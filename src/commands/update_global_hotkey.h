#pragma once

#include "commands/command_reply.h"

namespace qorvid::host {

struct AppState;
class HotkeyBackend;
class MainThread;

// update_global_hotkey {shortcut}: replaces the registered hotkey, holding the AppState lock throughout.
// The old combination is unregistered before the new one is registered, so after a refused
// registration no hotkey is active while `currentShortcut` still names the old one. Runs on a worker
// thread; the hotkey calls run on the main thread.
CommandReply updateGlobalHotkey(AppState& appState, MainThread& mainThread, HotkeyBackend& hotkey,
                                const data::Json& arguments);

} // namespace qorvid::host
