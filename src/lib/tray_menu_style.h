#pragma once

#include <QString>

namespace qorvid::host {

// The tray menu's style sheet: the palette's dark panel, light text and highlight, whatever the
// desktop's widget theme, so the menu reads as part of the program it belongs to.
QString trayMenuStyleSheet();

} // namespace qorvid::host
