// Start at login on Windows: a value named after the product in the user's Run key.
#include "services/start_at_login.h"

#include <QDir>
#include <QSettings>

namespace qorvid::services {

namespace {
const QString runKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString valueName = QStringLiteral("Qorvid");
} // namespace

StartAtLogin::StartAtLogin(QString programPath) : programPath_(std::move(programPath)) {}

bool StartAtLogin::enabled() const
{
    return QSettings(runKey, QSettings::NativeFormat).contains(valueName);
}

QString StartAtLogin::setEnabled(bool enabled)
{
    QSettings run(runKey, QSettings::NativeFormat);
    if (enabled)
        run.setValue(valueName, u'"' + QDir::toNativeSeparators(programPath_) + u'"');
    else
        run.remove(valueName);
    run.sync();
    if (run.status() != QSettings::NoError) return QStringLiteral("cannot change the Run key of the user");
    return {};
}

} // namespace qorvid::services
