#pragma once

#include "palette/home/confetti.h"

#include <QElapsedTimer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace qorvid::palette {

// The confetti drawn over the whole window, on every scene graph backend (software included). play()
// starts it; it asks for a frame after each frame only while pieces fly, and draws nothing once done.
// It takes no pointer input.
class ConfettiLayer : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
public:
    explicit ConfettiLayer(QQuickItem* parent = nullptr);

    bool running() const { return simulation_.running(); }

    Q_INVOKABLE void play();

    void paint(QPainter* painter) override;

signals:
    void runningChanged();

private:
    void nextFrame();
    void follow(QQuickWindow* window);

    ConfettiSimulation simulation_;
    QElapsedTimer clock_;
    QMetaObject::Connection frames_;
};

} // namespace qorvid::palette
