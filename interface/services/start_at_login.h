#pragma once

#include <QString>

namespace qorvid::services {

// Whether Qorvid starts when the user logs in: an autostart entry in the user's configuration
// ($XDG_CONFIG_HOME/autostart) on Linux, a value of the user's Run key on Windows. Off until the
// player turns it on.
class StartAtLogin {
public:
    // `programPath`: the program the login starts.
    explicit StartAtLogin(QString programPath);

    bool enabled() const;

    // Turns the start at login on or off. Returns why that failed, or an empty text.
    QString setEnabled(bool enabled);

private:
    QString programPath_;
};

} // namespace qorvid::services
