#include "palette/search/pointer_suppression.h"

namespace qorvid::palette {

PointerSuppression::PointerSuppression(QObject* parent) : QObject(parent)
{
    expiry_.setSingleShot(true);
    connect(&expiry_, &QTimer::timeout, this, [this] { set(false); });
}

void PointerSuppression::untilPointerMoves()
{
    expiry_.stop();
    set(true);
}

void PointerSuppression::briefly()
{
    lastPosition_.reset();
    set(true);
    expiry_.start(windowToggledMs);
}

bool PointerSuppression::pointerAt(QPointF scenePosition)
{
    const bool moved = lastPosition_ && *lastPosition_ != scenePosition;
    lastPosition_ = scenePosition;
    if (moved && active_) {
        expiry_.stop();
        set(false);
    }
    return moved;
}

void PointerSuppression::set(bool active)
{
    if (active_ == active) return;
    active_ = active;
    emit activeChanged();
}

} // namespace qorvid::palette
