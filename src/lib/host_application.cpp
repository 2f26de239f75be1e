#include "host_application.h"

#include "app_identity.h"
#include "data_directory.h"
#include "fatal.h"
#include "host.h"
#include "interface_setup.h"
#include "stored_set_data.h"
#include "windows.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickStyle>

namespace qorvid::host {

namespace {
const QUrl rootPage(QStringLiteral("qrc:/Qorvid/Palette/Main.qml"));
} // namespace

int runHost(int argc, char** argv, const StartedHook& onStarted)
{
    QGuiApplication::setApplicationName(QString::fromUtf8(productName));
    QGuiApplication::setApplicationVersion(
        QString::fromUtf8(productVersion.data(), static_cast<qsizetype>(productVersion.size())));
    QGuiApplication::setOrganizationDomain(QStringLiteral("dralmo.com"));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(applicationIdentifier));
    QGuiApplication app(argc, argv);
    // Windows close on their own terms: a hidden palette is not closed, so Qt's own rule (quit when no
    // window is visible) would end the process too early.
    app.setQuitOnLastWindowClosed(false);
    app.setFont(QFont(QStringLiteral("Inter")));
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    QQmlEngine engine;
    Host host(engine, rootPage, QDir(services::perUserDataDirectory()).filePath(QString::fromUtf8(setDataStoreFile)));
    palette::installInterface(engine, host.pageBridge());
    Windows& windows = host.windows();
    QObject::connect(&windows, &Windows::lastWindowClosed, &app, [] { QCoreApplication::exit(0); },
                     Qt::QueuedConnection);

    if (const QString errors = windows.createMainWindow(); !errors.isEmpty()) {
        reportFatal(QStringLiteral("Failed to start Qorvid: ") + errors);
        return startFailureExitCode;
    }
    if (const auto failure = host.runSetupHook()) {
        reportFatal(setupFailureLine(QString::fromStdString(*failure)));
        return setupFailureExitCode;
    }
    if (onStarted) onStarted(host);
    return app.exec();
}

} // namespace qorvid::host
