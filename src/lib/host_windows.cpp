#include "lib/host_windows.h"

#include "lib/foreground.h"
#include "lib/placement/palette_placement.h"
#include "lib/taskbar_hint.h"
#include "lib/window_labels.h"
#include "lib/window_remap.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickView>
#include <QScreen>

#include <chrono>

namespace qorvid::host {

namespace {
constexpr QSize mainWindowSize{820, 600};
constexpr QSize settingsWindowSize{800, 500};
constexpr char mainWindowTitle[] = "Qorvid";
constexpr char settingsWindowTitle[] = "Qorvid Settings";
// Shown again soon after it was hidden, the palette can lose the focus to the window manager's late
// choice of where the focus goes after that hide; a loss that soon after such a show is not the player's.
constexpr std::chrono::milliseconds recentHide{500};
constexpr std::chrono::milliseconds focusSettleTime{300};
constexpr std::chrono::milliseconds showCheckInterval{150};
constexpr int showChecks = 8;

QString loadErrors(const QQuickView& view)
{
    QStringList lines;
    for (const QQmlError& error : view.errors()) lines << error.toString();
    return lines.join(u'\n');
}

// Whether most of the window lies on some monitor.
bool onAScreen(const QWindow& window)
{
    const QRect frame = window.geometry();
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shared = screen->geometry().intersected(frame);
        if (2 * shared.width() * shared.height() >= frame.width() * frame.height()) return true;
    }
    return false;
}
} // namespace

Windows::Windows(QQmlEngine& engine, QUrl rootPage, QObject* parent)
    : QObject(parent), engine_(engine), rootPage_(std::move(rootPage))
{
    showCheck_.setSingleShot(true);
    showCheck_.setInterval(showCheckInterval);
    connect(&showCheck_, &QTimer::timeout, this, &Windows::checkMainShown);
}

Windows::~Windows()
{
    delete settings_.data();
    delete main_.data();
}

QQuickView* Windows::createView(const QString& title)
{
    auto* view = new QQuickView(&engine_, nullptr);
    view->setTitle(title);
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->installEventFilter(this);
    view->setSource(rootPage_);
    return view;
}

QString Windows::createMainWindow()
{
    main_ = createView(QString::fromUtf8(mainWindowTitle));
    main_->setObjectName(QString::fromUtf8(mainWindowLabel));
    main_->setFlags(offTaskbarWindowType() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint | Qt::WindowStaysOnTopHint);
    main_->setColor(Qt::transparent);
    main_->setMinimumSize(mainWindowSize);
    main_->setMaximumSize(mainWindowSize);
    main_->resize(mainWindowSize);
    if (const QString errors = loadErrors(*main_); !errors.isEmpty()) return errors;
    connect(main_.data(), &QWindow::visibleChanged, this, [this](bool visible) {
        if (!visible) mainHidden_.start();
    });
    connect(main_.data(), &QWindow::activeChanged, this, [this] {
        if (main_ && main_->isActive()) activeSinceShow_ = true;
    });
    // A monitor unplugged or resized while the palette is shown must not leave it out of sight.
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &Windows::keepMainOnScreen, Qt::QueuedConnection);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &Windows::keepMainOnScreen, Qt::QueuedConnection);
    for (QScreen* screen : QGuiApplication::screens())
        connect(screen, &QScreen::availableGeometryChanged, this, &Windows::keepMainOnScreen, Qt::QueuedConnection);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        connect(screen, &QScreen::availableGeometryChanged, this, &Windows::keepMainOnScreen, Qt::QueuedConnection);
    });
    showMainWithFocus();
    return {};
}

QWindow* Windows::window(const QString& label) const
{
    if (label == QLatin1String(mainWindowLabel)) return main_.data();
    if (label == QLatin1String(settingsWindowLabel)) return settings_.data();
    return nullptr;
}

void Windows::attachFocusLossRule()
{
    if (!main_) return;
    connect(main_.data(), &QWindow::activeChanged, this, [this] {
        QWindow* palette = window(QString::fromUtf8(mainWindowLabel));
        if (!palette || palette->isActive() || !palette->isVisible()) return;
        // A menu of our own (the tray icon's) takes the keyboard while it is open: the focus has not
        // left for another program, and hiding the palette would close that menu as it opens.
        if (QApplication::activePopupWidget()) return;
        // Unmapped behind our back moments after a show: the focus went with the window, not to the
        // game; the show check maps it again.
        if (showCheck_.isActive() && !palette->isExposed()) return;
        if (!reclaimFocusUntil_.hasExpired()) palette->requestActivate();
        else if (preferences().hideOnFocusLoss) hideMain();
    });
}

void Windows::showMainWithFocus()
{
    if (!main_) return;
    if (!main_->isVisible()) placeOnChosenMonitor(*main_, preferences().placement);
    hideFromTaskbar(*main_);
    main_->show();
    main_->raise();
    main_->requestActivate();
    bringToForeground(*main_);
    const bool hiddenMomentsAgo = mainHidden_.isValid() && mainHidden_.elapsed() < recentHide.count();
    reclaimFocusUntil_ = hiddenMomentsAgo ? QDeadlineTimer(focusSettleTime) : QDeadlineTimer();
    mainWanted_ = true;
    activeSinceShow_ = main_->isActive();
    exposedSinceShow_ = main_->isExposed();
    showChecksLeft_ = showChecks;
    showCheck_.start();
}

void Windows::hideMain()
{
    mainWanted_ = false;
    showCheck_.stop();
    if (main_) main_->hide();
}

// Under X11 (seen with openbox) a show that closely follows a hide can end with the palette unmapped
// while it is still the window manager's active window: the window is mapped, takes the focus, and is
// unmapped again without a hide of ours, and Qt, which holds it as shown and focused, never maps it
// again (the next hotkey press then only "hides" it). So for a moment after each show the palette is
// watched: mapped again when it was on screen and no longer is (or never got there within half the
// checks), and asked for the focus until it has had it once; once the player has moved the focus
// elsewhere it is not asked for again.
void Windows::checkMainShown()
{
    if (!main_ || !mainWanted_ || !main_->isVisible()) return;
    if (!main_->isExposed() && (exposedSinceShow_ || showChecksLeft_ <= showChecks / 2)) {
        exposedSinceShow_ = false;
        activeSinceShow_ = false;
        hideFromTaskbar(*main_);
        mapAgain(*main_);
        // The focus loss of that unmap is not the player's.
        reclaimFocusUntil_ = QDeadlineTimer(focusSettleTime);
    }
    if (!main_->isActive() && !activeSinceShow_) {
        main_->raise();
        main_->requestActivate();
    }
    if (--showChecksLeft_ > 0) showCheck_.start();
}

void Windows::hide(const QString& label)
{
    if (label == QLatin1String(mainWindowLabel)) hideMain();
    else if (QWindow* target = window(label)) target->hide();
}

bool Windows::isVisible(const QString& label) const
{
    const QWindow* target = window(label);
    return target && target->isVisible();
}

QString Windows::openSettings()
{
    if (!settings_) {
        settings_ = createView(QString::fromUtf8(settingsWindowTitle));
        settings_->setObjectName(QString::fromUtf8(settingsWindowLabel));
        settings_->resize(settingsWindowSize);
        if (const QString errors = loadErrors(*settings_); !errors.isEmpty()) {
            delete settings_.data();
            return errors;
        }
    }
    settings_->show(); // also after its page hid it
    settings_->raise();
    settings_->requestActivate();
    return {};
}

void Windows::keepMainOnScreen()
{
    if (main_ && main_->isVisible() && !onAScreen(*main_)) placeOnChosenMonitor(*main_, preferences().placement);
}

bool Windows::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && watched == main_.data() && main_->isExposed()) exposedSinceShow_ = true;
    if (event->type() == QEvent::Close) {
        if (auto* closing = qobject_cast<QWindow*>(watched)) forget(closing);
    }
    return QObject::eventFilter(watched, event);
}

void Windows::forget(QWindow* closing)
{
    // A closed window is gone for good (a hidden one is not): drop it once its close has finished.
    closing->removeEventFilter(this);
    closing->deleteLater();
    if (closing == main_.data()) main_.clear();
    if (closing == settings_.data()) settings_.clear();
    if (!main_ && !settings_) emit lastWindowClosed();
}

} // namespace qorvid::host
