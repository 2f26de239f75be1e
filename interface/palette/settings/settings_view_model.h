#pragma once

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
// hotkey hint, the last-update label, and erasing the interface's local storage. The refresh it offers
// is the palette's (DataRefreshModel).
class SettingsViewModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString programVersion READ programVersion CONSTANT)
    Q_PROPERTY(QString setDataLine READ setDataLine NOTIFY changed)
    Q_PROPERTY(QString toggleHint READ toggleHint CONSTANT)
    Q_PROPERTY(QString lastUpdateLabel READ lastUpdateLabel NOTIFY changed)
    Q_PROPERTY(bool downloadArt READ downloadArt NOTIFY changed)
    Q_PROPERTY(QString placementText READ placementText NOTIFY changed)
    Q_PROPERTY(bool hideOnFocusLoss READ hideOnFocusLoss NOTIFY changed)
public:
    struct Services {
        state::AppStore& store;
        state::SettingsStore& settings;
        state::KeyValueStorage& storage;
        state::Notifier& notifier;
        const state::Clock& clock;
        std::string_view platformName;
    };

    explicit SettingsViewModel(Services services, QObject* parent = nullptr);

    QString programVersion() const;
    QString setDataLine() const;
    QString toggleHint() const;
    QString lastUpdateLabel() const;
    // Whether the game's art is downloaded from the game-data mirror (the player's setting).
    bool downloadArt() const { return s_.settings.state()->downloadArt; }
    Q_INVOKABLE void toggleDownloadArt() { s_.settings.setDownloadArt(!downloadArt()); }

    // Where the palette opens (window_settings.h); a click moves on to the next choice, counting the
    // monitors there are now.
    QString placementText() const;
    Q_INVOKABLE void nextPlacement();
    // Whether the palette hides when the game's window (any other window) takes the focus.
    bool hideOnFocusLoss() const { return s_.settings.state()->hideOnFocusLoss; }
    Q_INVOKABLE void toggleHideOnFocusLoss() { s_.settings.setHideOnFocusLoss(!hideOnFocusLoss()); }

    // Erases every key of the local storage, both stores' included. Nothing in memory changes: the next
    // change to a store writes its persisted fields again.
    Q_INVOKABLE void clearLocalStorage();

signals:
    void changed();

private:
    Services s_;
    state::StoreSubscription subscription_;
    state::StoreSubscription settingsSubscription_;
};

} // namespace qorvid::palette
