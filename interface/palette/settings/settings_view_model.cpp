#include "palette/settings/settings_view_model.h"

#include "palette/search/footer_texts.h"
#include "palette/settings/settings_texts.h"
#include "palette/settings/window_settings.h"

#include <QGuiApplication>

namespace qorvid::palette {

SettingsViewModel::SettingsViewModel(Services services, QObject* parent) : QObject(parent), s_(services)
{
    subscription_ = s_.store.subscribe([this](const state::AppSnapshotPtr&, const state::AppSnapshotPtr&) {
        emit changed();
    });
    settingsSubscription_ = s_.settings.subscribe([this](const state::SettingsSnapshotPtr&, const state::SettingsSnapshotPtr&) {
        emit changed();
    });
}

QString SettingsViewModel::programVersion() const { return QString::fromStdString(programVersionLine()); }

QString SettingsViewModel::setDataLine() const
{
    return QString::fromStdString(palette::setDataLine(s_.store.state()->data.get()));
}

QString SettingsViewModel::toggleHint() const { return QString::fromStdString(palette::toggleHint(s_.platformName)); }

QString SettingsViewModel::lastUpdateLabel() const
{
    return QString::fromStdString(palette::lastUpdateLabel(s_.store.state()->lastUpdate, s_.clock.nowMs()));
}

QString SettingsViewModel::placementText() const
{
    const state::SettingsSnapshot& now = *s_.settings.state();
    return QString::fromStdString(palette::placementText({now.paletteMonitor, now.fixedMonitor}));
}

void SettingsViewModel::nextPlacement()
{
    const state::SettingsSnapshot& now = *s_.settings.state();
    const PlacementChoice next =
        palette::nextPlacement({now.paletteMonitor, now.fixedMonitor}, static_cast<int>(QGuiApplication::screens().size()));
    s_.settings.setPaletteMonitor(next.monitor, next.fixedMonitor);
}

void SettingsViewModel::clearLocalStorage()
{
    s_.storage.clear();
    s_.notifier.notify(state::Notification::status(state::Notification::Kind::Success,
                                                   "Local storage cleared! Refresh to reset all data.", {}));
}

} // namespace qorvid::palette
