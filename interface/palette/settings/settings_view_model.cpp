#include "palette/settings/settings_view_model.h"

#include "palette/search/footer_texts.h"
#include "palette/settings/settings_texts.h"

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

void SettingsViewModel::clearLocalStorage()
{
    s_.storage.clear();
    s_.notifier.notify(state::Notification::status(state::Notification::Kind::Success,
                                                   "Local storage cleared! Refresh to reset all data.", {}));
}

} // namespace qorvid::palette
