#include "lib/tray_icon.h"

#include "lib/tray_menu_style.h"

#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

namespace qorvid::host {

namespace {
constexpr int menuClosingGraceMs = 250;
} // namespace

TrayIcon::TrayIcon(TrayActions actions, QObject* parent)
    : QObject(parent), actions_(std::move(actions)), menu_(std::make_unique<QMenu>())
{
    menu_->setStyleSheet(trayMenuStyleSheet());
    // An entry runs a moment after the menu has closed: the menu's keyboard grab ends with focus
    // events of its own, and a palette shown before them would lose the focus to them and hide.
    const auto later = [this](const std::function<void()>& action) {
        return [this, action] { QTimer::singleShot(menuClosingGraceMs, this, action); };
    };
    menu_->addAction(QStringLiteral("Show"), this, later(actions_.show));
    menu_->addAction(QStringLiteral("Settings"), this, later(actions_.settings));
    menu_->addAction(QStringLiteral("Update Data"), this, later(actions_.updateData));
    menu_->addSeparator();
    menu_->addAction(QStringLiteral("Quit"), this, later(actions_.quit));
}

TrayIcon::~TrayIcon() = default;

void TrayIcon::show()
{
    // Shown even while the desktop has no tray: Qt puts the icon into a tray that starts later.
    icon_ = std::make_unique<QSystemTrayIcon>(QIcon(QStringLiteral(":/qorvid/icons/qorvid.svg")));
    icon_->setToolTip(QStringLiteral("Qorvid"));
    icon_->setContextMenu(menu_.get());
    connect(icon_.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger) actions_.show();
    });
    icon_->show();
}

} // namespace qorvid::host
