#include "lib/host_windows.h"

#include "lib/foreground.h"
#include "lib/taskbar_hint.h"
#include "lib/window_labels.h"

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

QString loadErrors(const QQuickView& view)
{
    QStringList lines;
    for (const QQmlError& error : view.errors()) lines << error.toString();
    return lines.join(u'\n');
}

void centerOnScreen(QWindow& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame(QPoint(), window.size());
    frame.moveCenter(screen->availableGeometry().center());
    window.setPosition(frame.topLeft());
}
} // namespace

Windows::Windows(QQmlEngine& engine, QUrl rootPage, QObject* parent)
    : QObject(parent), engine_(engine), rootPage_(std::move(rootPage))
{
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
    main_->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint | Qt::WindowStaysOnTopHint);
    main_->setColor(Qt::transparent);
    main_->setMinimumSize(mainWindowSize);
    main_->setMaximumSize(mainWindowSize);
    main_->resize(mainWindowSize);
    if (const QString errors = loadErrors(*main_); !errors.isEmpty()) return errors;
    connect(main_.data(), &QWindow::visibleChanged, this, [this](bool visible) {
        if (!visible) mainHidden_.start();
    });
    centerOnScreen(*main_);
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
        if (reclaimFocusUntil_.hasExpired()) palette->hide();
        else palette->requestActivate();
    });
}

void Windows::showMainWithFocus()
{
    if (!main_) return;
    hideFromTaskbar(*main_);
    main_->show();
    main_->raise();
    main_->requestActivate();
    bringToForeground(*main_);
    const bool hiddenMomentsAgo = mainHidden_.isValid() && mainHidden_.elapsed() < recentHide.count();
    reclaimFocusUntil_ = hiddenMomentsAgo ? QDeadlineTimer(focusSettleTime) : QDeadlineTimer();
}

void Windows::hide(const QString& label)
{
    if (QWindow* target = window(label)) target->hide();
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

bool Windows::eventFilter(QObject* watched, QEvent* event)
{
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
