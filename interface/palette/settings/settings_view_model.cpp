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

QString SettingsViewModel::gameArtDetail() const
{
    const bool on = s_.settings.state()->downloadArt;
    return QString::fromStdString(palette::gameArtDetail(on, on && art_ ? art_->cachedPictureCount() : 0));
}

void SettingsViewModel::enter()
{
    if (focused_ != SettingsControl::None) {
        focused_ = SettingsControl::None;
        emit focusedControlChanged();
    }
    emit changed();
}

void SettingsViewModel::moveFocus(int step)
{
    focused_ = steppedControl(focused_, step);
    emit focusedControlChanged();
}

void SettingsViewModel::activateFocused()
{
    switch (focused_) {
    case SettingsControl::None: return;
    case SettingsControl::StartAtLogin: s_.startAtLogin.setEnabled(!s_.startAtLogin.enabled()); return;
    case SettingsControl::UpdateData: s_.refresh.start(); return;
    case SettingsControl::GameArt: toggleDownloadArt(); return;
    case SettingsControl::GameLanguage: emit gameLanguagesRequested(); return;
    case SettingsControl::ClearLocalData: requestClearLocalData(); return;
    case SettingsControl::Placement: nextPlacement(); return;
    case SettingsControl::HideOnFocusLoss: toggleHideOnFocusLoss(); return;
    }
}

void SettingsViewModel::clearLocalData()
{
    s_.store.resetPlayerData();
    s_.settings.resetToDefaults();
    s_.storage.clear(); // what the stores wrote back is their defaults: nothing needs keeping
    s_.notifier.notify(state::Notification::status(state::Notification::Kind::Success, std::string(localDataClearedNotice), {}));
}

} // namespace qorvid::palette
