#include "services/data_directory.h"

#include <QDir>
#include <QStandardPaths>

namespace qorvid::services {

QString perUserDataDirectory()
{
    if (const QString chosen = qEnvironmentVariable("QORVID_DATA_DIR"); !chosen.isEmpty()) return chosen;
#ifdef Q_OS_WIN
    // Qt names no location for the roaming folder itself; %APPDATA% is it.
    QString base = qEnvironmentVariable("APPDATA");
    if (base.isEmpty()) base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#else
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
    return QDir(base).filePath(QString::fromUtf8(applicationIdentifier));
}

QString perUserCacheDirectory()
{
#ifdef Q_OS_WIN
    if (qEnvironmentVariableIsEmpty("QORVID_DATA_DIR")) {
        if (const QString local = qEnvironmentVariable("LOCALAPPDATA"); !local.isEmpty())
            return QDir(local).filePath(QString::fromUtf8(applicationIdentifier));
    }
#endif
    return perUserDataDirectory();
}

} // namespace qorvid::services
