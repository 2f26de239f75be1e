#pragma once

#include "state/settings_store.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace qorvid::host {

// Plain geometry in one coordinate space (the desktop's pixels), so that where the palette opens can be
// decided, and tested, without a window system.
struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool contains(Point point) const;
    bool operator==(const Rect&) const = default;
};

// What the desktop looks like at the moment the palette is shown: its monitors (the primary first), the
// window that has the keyboard focus (the game) when it is another program's, and the pointer.
struct DesktopNow {
    std::vector<Rect> monitors;
    std::optional<Rect> focusedWindow;
    std::optional<Point> pointer;
};

struct PlacementRule {
    state::PaletteMonitor monitor = state::PaletteMonitor::Game;
    int fixedMonitor = 1; // counted from 1, as the settings show them
};

// The index of the monitor the palette opens on: the one that holds most of the focused window, else
// the pointer's, else the primary; "always monitor N" takes the N-th while it exists and otherwise
// follows the game as the default does. Nothing when there is no monitor at all.
std::optional<std::size_t> chooseMonitor(const DesktopNow& desktop, const PlacementRule& rule);

// The top-left corner of a window of this size centered on `area`; a window larger than the area keeps
// its top-left corner inside it, so the palette's search field is never off-screen.
Point centeredIn(const Rect& area, int width, int height);

} // namespace qorvid::host
