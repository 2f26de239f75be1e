#pragma once

#include <Qt>

class QWindow;

namespace qorvid::host {

// The window type to give a window kept off the taskbar. On X11 a tool window, which window managers
// keep off the taskbar with the hint below. On Windows a plain window: Qt shows a tool window without
// activating it, and Wine maps such a window unmanaged and maps it again managed once it is activated,
// which loses the focus the show asked for; the tool-window style comes from the hint below instead.
Qt::WindowType offTaskbarWindowType();

// Keeps a window off the taskbar and pager. Call before every show: X11 window managers drop the
// property when the window is hidden; on Windows it gives the window the tool-window style.
void hideFromTaskbar(QWindow& window);

} // namespace qorvid::host
