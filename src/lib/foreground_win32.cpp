#include "lib/foreground.h"

#include <QWindow>

#include <windows.h>

namespace qorvid::host {

void bringToForeground(QWindow& window)
{
    const auto handle = reinterpret_cast<HWND>(window.winId());
    // Refused (the taskbar button flashes instead) when this process holds no right to the foreground;
    // Qt's own activation has then done what Windows allows.
    SetForegroundWindow(handle);
    SetFocus(handle);
}

void allowOtherInstanceForeground()
{
    AllowSetForegroundWindow(ASFW_ANY);
}

} // namespace qorvid::host
