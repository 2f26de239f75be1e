#pragma once

#include "lib/placement/window_placement.h"

#include <optional>

class QWindow;

namespace qorvid::host {

// The window system's answers for placing the palette, in the desktop's device pixels: the window that
// has the keyboard focus (when it is not the palette) and the pointer. One implementation per platform.
struct FocusAndPointer {
    std::optional<Rect> focusedWindow;
    std::optional<Point> pointer;
};
FocusAndPointer queryFocusAndPointer(const QWindow& palette);

} // namespace qorvid::host
