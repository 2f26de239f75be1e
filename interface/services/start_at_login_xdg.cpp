// Start at login on Linux and other XDG desktops: an autostart entry named after the application.
#include "services/start_at_login.h"

#include "services/data_directory.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace qorvid::services {

namespace {
QString autostartEntryPath()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("autostart/") + QString::fromUtf8(applicationIdentifier)
                                 + QStringLiteral(".desktop"));
}

// A program path as one argument of an Exec line: quoted, with the characters the desktop entry
// format reserves inside quotes escaped.
QString execArgument(const QString& path)
{
    QString quoted;
    for (const QChar character : path) {
        if (character == u'"' || character == u'`' || character == u'$' || character == u'\\') quoted += u'\\';
        quoted += character;
    }
    return u'"' + quoted + u'"';
}
} // namespace

StartAtLogin::StartAtLogin(QString programPath) : programPath_(std::move(programPath)) {}

bool StartAtLogin::enabled() const
{
    QFile entry(autostartEntryPath());
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    // An entry the desktop was told to skip does not start anything.
    while (!entry.atEnd())
        if (entry.readLine().trimmed() == "Hidden=true") return false;
    return true;
}

QString StartAtLogin::setEnabled(bool enabled)
{
    const QString path = autostartEntryPath();
    if (!enabled) {
        if (QFile::exists(path) && !QFile::remove(path)) return QStringLiteral("cannot remove %1").arg(path);
        return {};
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return QStringLiteral("cannot create the folder of %1").arg(path);
    QSaveFile entry(path);
    if (!entry.open(QIODevice::WriteOnly | QIODevice::Text)) return QStringLiteral("cannot write %1").arg(path);
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Qorvid\n"
                                        "Comment=Keyboard-first overlay palette for Teamfight Tactics\n"
                                        "Exec=%1\n"
                                        "Icon=%2\n"
                                        "Terminal=false\n"
                                        "X-GNOME-Autostart-enabled=true\n")
                             .arg(execArgument(programPath_), QString::fromUtf8(applicationIdentifier));
    entry.write(text.toUtf8());
    if (!entry.commit()) return QStringLiteral("cannot write %1").arg(path);
    return {};
}

} // namespace qorvid::services
