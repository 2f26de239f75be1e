#include "lib/placement/palette_placement.h"

#include "lib/placement/desktop_query.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <cmath>

namespace qorvid::host {

namespace {
// The screens with the primary first, as the rule counts monitors.
QList<QScreen*> monitorsInOrder()
{
    QList<QScreen*> screens = QGuiApplication::screens();
    if (QScreen* primary = QGuiApplication::primaryScreen(); primary && screens.removeOne(primary))
        screens.prepend(primary);
    return screens;
}

// A screen's area in the window system's device pixels, where the focused window and the pointer are
// measured: Qt keeps a screen's corner where the window system has it and divides its size by the
// scale factor.
Rect deviceRect(const QScreen& screen)
{
    const QRect logical = screen.geometry();
    const qreal ratio = screen.devicePixelRatio();
    return {logical.x(), logical.y(), static_cast<int>(std::lround(logical.width() * ratio)),
            static_cast<int>(std::lround(logical.height() * ratio))};
}
} // namespace

void placeOnChosenMonitor(QWindow& window, const PlacementRule& rule)
{
    const QList<QScreen*> screens = monitorsInOrder();
    const FocusAndPointer now = queryFocusAndPointer(window);
    DesktopNow desktop{{}, now.focusedWindow, now.pointer};
    for (const QScreen* screen : screens) desktop.monitors.push_back(deviceRect(*screen));
    const auto chosen = chooseMonitor(desktop, rule);
    if (!chosen) return;
    QScreen* screen = screens.at(static_cast<qsizetype>(*chosen));
    window.setScreen(screen);
    const QRect area = screen->availableGeometry();
    const Point corner = centeredIn({area.x(), area.y(), area.width(), area.height()}, window.width(), window.height());
    window.setPosition(corner.x, corner.y);
}

} // namespace qorvid::host
