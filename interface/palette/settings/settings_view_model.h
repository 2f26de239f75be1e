#pragma once

#include "palette/search/data_refresh_model.h"
#include "palette/settings/settings_control.h"
#include "palette/settings/start_at_login_model.h"
#include "services/art_cache.h"
#include "state/app_store.h"
#include "state/clock.h"
#include "state/key_value_storage.h"
#include "state/notifications.h"
#include "state/settings_store.h"

#include <QObject>
#include <QString>

#include <string_view>

namespace qorvid::palette {

// The settings view inside the palette (the scope "system"): the program's and the data's versions, the
// hotkey hint, the last-update label, the player's settings and erasing the player's local data. The
// keyboard walks its controls (focusedControl) while the search field keeps the focus.
class SettingsViewModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString programVersion READ programVersion NOTIFY changed)
    Q_PROPERTY(QString setDataLine READ setDataLine NOTIFY changed)
    Q_PROPERTY(QString toggleHint READ toggleHint NOTIFY changed)
    Q_PROPERTY(QString lastUpdateLabel READ lastUpdateLabel NOTIFY changed)
    Q_PROPERTY(QString gameArtDetail READ gameArtDetail NOTIFY changed)
    Q_PROPERTY(QString placementText READ placementText NOTIFY changed)
    Q_PROPERTY(bool hideOnFocusLoss READ hideOnFocusLoss NOTIFY changed)
    Q_PROPERTY(qorvid::palette::SettingsControl focusedControl READ focusedControl NOTIFY focusedControlChanged)
public:
    struct Services {
        state::AppStore& store;
        state::SettingsStore& settings;
        state::KeyValueStorage& storage;
        state::Notifier& notifier;
        const state::Clock& clock;
        DataRefreshModel& refresh;
        StartAtLoginModel& startAtLogin;
        std::string_view platformName;
    };

    explicit SettingsViewModel(Services services, QObject* parent = nullptr);

    QString programVersion() const;
    QString setDataLine() const;
    QString toggleHint() const;
    QString lastUpdateLabel() const;

    // The cache the game's art is kept in, once there is one: the view counts its pictures.
    void setArtCache(const services::ArtCache* art) { art_ = art; }
    // Whether the game's art is downloaded from the game-data mirror (the player's setting) and, when it
    // is, how many pictures are kept.
    QString gameArtDetail() const;
    Q_INVOKABLE void toggleDownloadArt() { s_.settings.setDownloadArt(!s_.settings.state()->downloadArt); }

    // Where the palette opens (window_settings.h); a click moves on to the next choice, counting the
    // monitors there are now.
    QString placementText() const;
    Q_INVOKABLE void nextPlacement();
    // Whether the palette hides when the game's window (any other window) takes the focus.
    bool hideOnFocusLoss() const { return s_.settings.state()->hideOnFocusLoss; }
    Q_INVOKABLE void toggleHideOnFocusLoss() { s_.settings.setHideOnFocusLoss(!hideOnFocusLoss()); }

    // The view is shown again: no control has the keyboard's mark yet, and every line is read afresh.
    Q_INVOKABLE void enter();
    SettingsControl focusedControl() const { return focused_; }
    void moveFocus(int step);
    // Acts as a click on the focused control would.
    void activateFocused();

    // Asks, through clearLocalDataRequested, before anything is erased.
    Q_INVOKABLE void requestClearLocalData() { emit clearLocalDataRequested(); }
    // Puts the player's data and settings back at their defaults, in memory and in the local storage;
    // the set data stays.
    void clearLocalData();

signals:
    void changed();
    void focusedControlChanged();
    void clearLocalDataRequested();
    // The game language's control was activated: its list of languages opens.
    void gameLanguagesRequested();

private:
    Services s_;
    const services::ArtCache* art_ = nullptr;
    SettingsControl focused_ = SettingsControl::None;
    state::StoreSubscription subscription_;
    state::StoreSubscription settingsSubscription_;
};

} // namespace qorvid::palette
