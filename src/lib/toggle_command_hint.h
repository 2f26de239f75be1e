#pragma once

#include "state/notifications.h"

#include <QString>

#include <string>

namespace qorvid::host {

// Where the platform offers no global hotkey (a Wayland session, for one), the player binds
// `qorvid --toggle` to a shortcut of the desktop instead. The reason goes to standard error at every
// such start; the palette tells the player how, once: a marker file in `dataDirectory` remembers it.
void tellHowToBindToggle(const std::string& reason, const QString& dataDirectory, state::Notifier& notifier);

} // namespace qorvid::host
