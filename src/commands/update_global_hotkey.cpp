#include "commands/update_global_hotkey.h"

#include "commands/command_errors.h"
#include "lib/app_state.h"
#include "lib/hotkey/accelerator.h"
#include "lib/hotkey/hotkey_backend.h"
#include "lib/main_thread.h"

#include <QDebug>

namespace qorvid::host {

CommandReply updateGlobalHotkey(AppState& appState, MainThread& mainThread, HotkeyBackend& hotkey,
                                const data::Json& arguments)
{
    if (!arguments.is_object() || !arguments.contains("shortcut") || !arguments.at("shortcut").is_string())
        return rejected(errors::invalidArguments, "update_global_hotkey needs \"shortcut\", a text");
    const std::string shortcut = arguments.at("shortcut").get<std::string>();

    const std::lock_guard guard(appState.lock);
    const auto wanted = parseAccelerator(shortcut);
    if (!wanted.ok()) return rejected(errors::invalidShortcut, wanted.error());

    if (const auto current = parseAccelerator(appState.currentShortcut); current.ok()) {
        const auto released = mainThread.await([&] { return hotkey.unregisterHotkey(current.value()); });
        if (released && !*released) // the command goes on: the new combination matters, not the old one
            qWarning().noquote() << QString::fromStdString("Could not unregister the hotkey " + appState.currentShortcut
                                                           + ": " + released->error());
    }

    const auto registered = mainThread.await([&] { return hotkey.registerHotkey(wanted.value()); });
    if (!registered) return rejected(errors::registerShortcut, errors::shuttingDown);
    if (!*registered) return rejected(errors::registerShortcut, registered->error());

    appState.currentShortcut = shortcut;
    return resolved();
}

} // namespace qorvid::host
