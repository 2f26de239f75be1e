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
        answer.focusedWindow = Rect{frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top};
    if (POINT cursor{}; GetCursorPos(&cursor)) answer.pointer = Point{cursor.x, cursor.y};
    return answer;
}

} // namespace qorvid::host
