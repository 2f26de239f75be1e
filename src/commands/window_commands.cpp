#include "commands/window_commands.h"

#include "commands/command_errors.h"
#include "lib/host_windows.h"
#include "lib/main_thread.h"

namespace qorvid::host {

CommandReply hideWindow(Windows& windows, const std::string& callerWindow)
{
    windows.hide(QString::fromStdString(callerWindow));
    return resolved();
}

CommandReply openSettings(MainThread& mainThread, Windows& windows)
{
    const auto error = mainThread.await([&windows] { return windows.openSettings(); });
    if (!error) return CommandReply::failure(errors::shuttingDown);
    if (!error->isEmpty()) return CommandReply::failure(error->toStdString());
    return resolved();
}

} // namespace qorvid::host
