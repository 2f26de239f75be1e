#include "lib/placement/desktop_query.h"

#include <QWindow>

#include <windows.h>

namespace qorvid::host {

FocusAndPointer queryFocusAndPointer(const QWindow& palette)
{
    FocusAndPointer answer;
    const HWND foreground = GetForegroundWindow();
    RECT frame{};
    if (foreground && foreground != reinterpret_cast<HWND>(palette.winId()) && GetWindowRect(foreground, &frame))
        answer.focusedWindow = Rect{static_cast<int>(frame.left), static_cast<int>(frame.top),
                                    static_cast<int>(frame.right - frame.left), static_cast<int>(frame.bottom - frame.top)};
    if (POINT cursor{}; GetCursorPos(&cursor))
        answer.pointer = Point{static_cast<int>(cursor.x), static_cast<int>(cursor.y)};
    return answer;
}

} // namespace qorvid::host
