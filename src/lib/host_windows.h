#pragma once

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include "lib/placement/window_placement.h"

#include <functional>

class QQmlEngine;
class QQuickView;
class QWindow;

namespace qorvid::host {

// The player's choices about the palette's window, read at each show and each focus loss.
struct WindowPreferences {
    PlacementRule placement;
    bool hideOnFocusLoss = true;
};

// The host's windows, addressed by label: the palette ("main"), created at start, and the settings
// window ("settings"), created on demand. Both show the interface's root page. The process ends with
// status 0 when the last window is closed; hiding a window is not closing it.
class Windows : public QObject {
    Q_OBJECT
public:
    Windows(QQmlEngine& engine, QUrl rootPage, QObject* parent = nullptr);
    ~Windows() override;

    // Creates the palette: frameless, transparent, on top, no taskbar button, fixed 820 x 600 logical
    // pixels, centered on the monitor its placement rule chooses, shown and focused. Returns the page's
    // load errors (empty on success).
    QString createMainWindow();

    // Where the preferences come from; until set, the defaults apply.
    void readPreferencesFrom(std::function<WindowPreferences()> read) { readPreferences_ = std::move(read); }

    QWindow* window(const QString& label) const;

    // The focus-loss rule: while the player keeps it on, the palette hides whenever it loses keyboard
    // focus, except in the moments after it is shown right after a hide, when it asks for the focus back
    // instead.
    void attachFocusLossRule();

    // Shows the palette with the focus; a hidden palette opens centered on the chosen monitor first.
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
    WindowPreferences preferences() const { return readPreferences_ ? readPreferences_() : WindowPreferences{}; }
    void keepMainOnScreen();
    void hideMain();
    void checkMainShown();

    QQmlEngine& engine_;
    QUrl rootPage_;
    QPointer<QQuickView> main_;
    QPointer<QQuickView> settings_;
    QElapsedTimer mainHidden_;          // since the palette was last hidden
    QDeadlineTimer reclaimFocusUntil_;  // a focus loss before then is taken back, not obeyed
    std::function<WindowPreferences()> readPreferences_;
    // After a show, the palette is checked a few times until the window system has it mapped and
    // focused: a show right after a hide can otherwise be lost between the two (see checkMainShown).
    QTimer showCheck_;
    int showChecksLeft_ = 0;
    bool mainWanted_ = false;        // shown by a call and not hidden since
    bool activeSinceShow_ = false;   // had the focus at some moment since that show
    bool exposedSinceShow_ = false;  // was on screen at some moment since that show
};

} // namespace qorvid::host
