#include "lib/taskbar_hint.h"

#include <QWindow>

#include <windows.h>

namespace qorvid::host {

Qt::WindowType offTaskbarWindowType()
{
    return Qt::Window;
}

void hideFromTaskbar(QWindow& window)
{
    // A window with the tool-window style gets no taskbar button. Set while the window is hidden: the
    // taskbar reads it when the window is shown.
    const auto handle = reinterpret_cast<HWND>(window.winId());
    const LONG_PTR style = GetWindowLongPtrW(handle, GWL_EXSTYLE);
    const LONG_PTR wanted = (style | WS_EX_TOOLWINDOW) & ~LONG_PTR{WS_EX_APPWINDOW};
    if (wanted != style) SetWindowLongPtrW(handle, GWL_EXSTYLE, wanted);
}

} // namespace qorvid::host
