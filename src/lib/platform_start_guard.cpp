#include "lib/platform_start_guard.h"

#include "lib/fatal.h"

#include <QDebug>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdlib>
#include <utility>

namespace qorvid::host {

namespace {

struct HeldMessage {
    QtMsgType type;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> heldMessages;

QString missingSessionLine()
{
    const QString display = qEnvironmentVariable("DISPLAY");
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty() && wayland.isEmpty())
        return QStringLiteral("Failed to start Qorvid: it needs a graphical session, and neither DISPLAY nor WAYLAND_DISPLAY is set");
    return QStringLiteral("Failed to start Qorvid: it needs a graphical session, and the display %1 cannot be opened")
        .arg(display.isEmpty() ? wayland : display);
}

void holdOrEnd(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtFatalMsg) {
        heldMessages.append({type, text});
        return;
    }
    reportFatal(missingSessionLine());
    std::_Exit(startFailureExitCode); // Qt would abort right after this handler
}

} // namespace

PlatformStartGuard::PlatformStartGuard() { previousHandler = qInstallMessageHandler(holdOrEnd); }

PlatformStartGuard::~PlatformStartGuard()
{
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : std::exchange(heldMessages, {})) {
        switch (message.type) {
        case QtDebugMsg: qDebug().noquote() << message.text; break;
        case QtInfoMsg: qInfo().noquote() << message.text; break;
        case QtWarningMsg: qWarning().noquote() << message.text; break;
        default: qCritical().noquote() << message.text; break;
        }
    }
}

} // namespace qorvid::host
