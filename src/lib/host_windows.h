#pragma once

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QQmlEngine;
class QQuickView;
class QWindow;

namespace qorvid::host {

// The host's windows, addressed by label: the palette ("main"), created at start, and the settings
// window ("settings"), created on demand. Both show the interface's root page. The process ends with
// status 0 when the last window is closed; hiding a window is not closing it.
class Windows : public QObject {
    Q_OBJECT
public:
    Windows(QQmlEngine& engine, QUrl rootPage, QObject* parent = nullptr);
    ~Windows() override;

    // Creates the palette: frameless, transparent, on top, no taskbar button, fixed 820 x 600 logical
    // pixels, centered, shown and focused. Returns the page's load errors (empty on success).
    QString createMainWindow();

    QWindow* window(const QString& label) const;

    // The focus-loss rule: the palette hides whenever it loses keyboard focus, except in the moments
    // after it is shown right after a hide, when it asks for the focus back instead.
    void attachFocusLossRule();

    void showMainWithFocus();
    void hide(const QString& label);
    bool isVisible(const QString& label) const;

    // Focuses the settings window, creating it first when it does not exist. Returns an error text, or
    // an empty string on success.
    QString openSettings();

signals:
    void lastWindowClosed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QQuickView* createView(const QString& title);
    void forget(QWindow* window);

    QQmlEngine& engine_;
    QUrl rootPage_;
    QPointer<QQuickView> main_;
    QPointer<QQuickView> settings_;
    QElapsedTimer mainHidden_;          // since the palette was last hidden
    QDeadlineTimer reclaimFocusUntil_;  // a focus loss before then is taken back, not obeyed
};

} // namespace qorvid::host
