#pragma once

#include "services/start_at_login.h"
#include "state/notifications.h"

#include <QObject>

namespace qorvid::palette {

// The "Start at login" switch of the settings view. It reads the system's answer, never a copy kept
// by the interface: an entry removed outside Qorvid shows as off.
class StartAtLoginModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed)
public:
    StartAtLoginModel(services::StartAtLogin& startAtLogin, state::Notifier& notifier, QObject* parent = nullptr);

    bool enabled() const { return enabled_; }

    // Turns the start at login on or off; a failure is shown as an error notice.
    Q_INVOKABLE void setEnabled(bool enabled);

signals:
    void changed();

private:
    services::StartAtLogin& startAtLogin_;
    state::Notifier& notifier_;
    bool enabled_;
};

} // namespace qorvid::palette
