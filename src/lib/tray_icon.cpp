#include "tray_icon.h"

#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

namespace qorvid::host {

TrayIcon::TrayIcon(TrayActions actions, QObject* parent)
    : QObject(parent), actions_(std::move(actions)), menu_(std::make_unique<QMenu>())
{
    // Queued: an entry that shows the palette runs once the menu has closed and handed the focus back,
    // so that the palette keeps the focus it is given.
    menu_->addAction(QStringLiteral("Show"), this, [this] { actions_.show(); }, Qt::QueuedConnection);
    menu_->addAction(QStringLiteral("Settings"), this, [this] { actions_.settings(); }, Qt::QueuedConnection);
    menu_->addAction(QStringLiteral("Update Data"), this, [this] { actions_.updateData(); }, Qt::QueuedConnection);
    menu_->addSeparator();
    menu_->addAction(QStringLiteral("Quit"), this, [this] { actions_.quit(); }, Qt::QueuedConnection);
}

TrayIcon::~TrayIcon() = default;

bool TrayIcon::showIfAvailable()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return false;
    icon_ = std::make_unique<QSystemTrayIcon>(QIcon(QStringLiteral(":/qorvid/icons/qorvid.svg")));
    icon_->setToolTip(QStringLiteral("Qorvid"));
    icon_->setContextMenu(menu_.get());
    connect(icon_.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger) actions_.show();
    });
    icon_->show();
    return true;
}

} // namespace qorvid::host
