#include "lib/placement/window_placement.h"

#include <algorithm>

namespace qorvid::host {

namespace {
long long overlapArea(const Rect& a, const Rect& b)
{
    const long long width = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const long long height = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return width > 0 && height > 0 ? width * height : 0;
}

std::optional<std::size_t> holdingMostOf(const std::vector<Rect>& monitors, const Rect& window)
{
    std::optional<std::size_t> best;
    long long bestArea = 0;
    for (std::size_t index = 0; index < monitors.size(); ++index) {
        if (const long long area = overlapArea(monitors[index], window); area > bestArea) {
            best = index;
            bestArea = area;
        }
    }
    return best;
}

std::optional<std::size_t> holding(const std::vector<Rect>& monitors, Point point)
{
    for (std::size_t index = 0; index < monitors.size(); ++index)
        if (monitors[index].contains(point)) return index;
    return std::nullopt;
}

std::optional<std::size_t> pointerMonitor(const DesktopNow& desktop)
{
    return desktop.pointer ? holding(desktop.monitors, *desktop.pointer) : std::nullopt;
}

std::optional<std::size_t> gameMonitor(const DesktopNow& desktop)
{
    if (desktop.focusedWindow)
        if (const auto index = holdingMostOf(desktop.monitors, *desktop.focusedWindow)) return index;
    return pointerMonitor(desktop);
}
} // namespace

bool Rect::contains(Point point) const
{
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

std::optional<std::size_t> chooseMonitor(const DesktopNow& desktop, const PlacementRule& rule)
{
    if (desktop.monitors.empty()) return std::nullopt;
    std::optional<std::size_t> chosen;
    switch (rule.monitor) {
    case state::PaletteMonitor::Fixed:
        if (rule.fixedMonitor >= 1 && static_cast<std::size_t>(rule.fixedMonitor) <= desktop.monitors.size())
            chosen = static_cast<std::size_t>(rule.fixedMonitor - 1);
        else
            chosen = gameMonitor(desktop);
        break;
    case state::PaletteMonitor::Pointer: chosen = pointerMonitor(desktop); break;
    case state::PaletteMonitor::Game: chosen = gameMonitor(desktop); break;
    }
    return chosen.value_or(0);
}

Point centeredIn(const Rect& area, int width, int height)
{
    const auto axis = [](int start, int length, int size) { return start + std::max(0, (length - size) / 2); };
    return {axis(area.x, area.width, width), axis(area.y, area.height, height)};
}

} // namespace qorvid::host
