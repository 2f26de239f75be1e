#pragma once

#include <QObject>
#include <QPointF>
#include <QTimer>

#include <optional>

namespace qorvid::palette {

// Whether the result list ignores the mouse pointer: switched on by the navigation keys until the
// pointer next moves, and by the hotkey's "window-toggled" until the pointer moves or for at most
// 500 ms, whichever ends first.
class PointerSuppression : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
public:
    static constexpr int windowToggledMs = 500;

    explicit PointerSuppression(QObject* parent = nullptr);

    bool active() const { return active_; }

    void untilPointerMoves();
    void briefly();
    // A pointer position over the list, in scene coordinates. Returns whether the pointer moved: a position
    // equal to the last one reported (items moving under a resting pointer) is no movement, and neither is
    // the first position after the window was shown. A movement ends the suppression.
    bool pointerAt(QPointF scenePosition);

signals:
    void activeChanged();

private:
    void set(bool active);

    bool active_ = false;
    std::optional<QPointF> lastPosition_;
    QTimer expiry_;
};

} // namespace qorvid::palette
