#include "palette/home/confetti_layer.h"

#include "services/qt_text.h"

#include <QPainter>
#include <QQuickWindow>

#include <cmath>

namespace qorvid::palette {

ConfettiLayer::ConfettiLayer(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    setAntialiasing(true);
    connect(this, &QQuickItem::windowChanged, this, &ConfettiLayer::follow);
}

void ConfettiLayer::follow(QQuickWindow* window)
{
    disconnect(frames_);
    // Each frame moves the pieces on by the time that passed; the next frame is asked for only while
    // the confetti runs.
    if (window) frames_ = connect(window, &QQuickWindow::afterAnimating, this, &ConfettiLayer::nextFrame);
}

void ConfettiLayer::play()
{
    const bool wasRunning = running();
    simulation_.start(width(), height());
    clock_.start();
    if (!wasRunning) emit runningChanged();
    update();
}

void ConfettiLayer::nextFrame()
{
    if (!simulation_.running()) return;
    simulation_.advance(static_cast<double>(clock_.restart()));
    update();
    if (!simulation_.running()) emit runningChanged();
}

void ConfettiLayer::paint(QPainter* painter)
{
    static const std::array<QColor, confettiColors.size()> colors = [] {
        std::array<QColor, confettiColors.size()> out;
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = QColor::fromString(services::qText(confettiColors[i]));
        return out;
    }();
    painter->setPen(Qt::NoPen);
    for (const ConfettiPiece& piece : simulation_.pieces()) {
        painter->save();
        painter->setOpacity(piece.opacity());
        painter->setBrush(colors[static_cast<std::size_t>(piece.color)]);
        painter->translate(piece.x, piece.y);
        painter->rotate(piece.tilt * 180 / 3.14159265358979);
        // The flutter narrows the piece as if it turned in the air.
        const double width = 10 * (0.35 + 0.65 * std::abs(std::cos(piece.wobble)));
        const QRectF shape(-width / 2, -3.5, width, 7);
        if (piece.round)
            painter->drawEllipse(shape);
        else
            painter->drawRect(shape);
        painter->restore();
    }
}

} // namespace qorvid::palette
