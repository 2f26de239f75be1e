#include "lib/host_application.h"

#include "commands/stored_set_data.h"
#include "lib/app_identity.h"
#include "lib/command_line.h"
#include "lib/fatal.h"
#include "lib/graphics_choice.h"
#include "lib/host.h"
#include "lib/host_windows.h"
#include "lib/hotkey/toggle_handler.h"
#include "lib/instance_channel.h"
#include "lib/platform_start_guard.h"
#include "lib/toggle_command_hint.h"
#include "lib/tray_icon.h"
#include "lib/window_labels.h"
#include "palette/interface_setup.h"
#include "palette/palette_interface.h"
#include "services/data_directory.h"
#include "services/qt_text.h"
#include "services/text_font.h"
#include "state/search_scope.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QIcon>
#include <QQmlEngine>
#include <QQuickStyle>

#include <cstdio>
#include <optional>

namespace qorvid::host {

namespace {
const QUrl rootPage(QStringLiteral("qrc:/Qorvid/Palette/Main.qml"));
const QString iconPath = QStringLiteral(":/qorvid/icons/qorvid.svg");

void setIdentity()
{
    QCoreApplication::setApplicationName(QString::fromUtf8(productName));
    QCoreApplication::setApplicationVersion(
        services::qText(productVersion));
    QCoreApplication::setOrganizationDomain(QStringLiteral("dralmo.com"));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(applicationIdentifier));
}

QStringList optionsOf(int argc, char** argv)
{
    QStringList options;
    for (int index = 1; index < argc; ++index) options << QString::fromLocal8Bit(argv[index]);
    return options;
}

void print(const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

// What a start with this action asks of the instance that runs already.
InstanceRequest requestOf(StartAction action)
{
    switch (action) {
    case StartAction::Toggle: return InstanceRequest::Toggle;
    case StartAction::Hide: return InstanceRequest::Hide;
    case StartAction::Quit: return InstanceRequest::Quit;
    default: return InstanceRequest::Show;
    }
}

// --hide and --quit act on the running instance only: with none there is nothing to start.
int sendOnly(int argc, char** argv, InstanceRequest request)
{
    QCoreApplication app(argc, argv);
    switch (InstanceChannel::sendToRunning(request)) {
    case InstanceChannel::Sent::Answered: return 0;
    case InstanceChannel::Sent::NoAnswer:
        reportFatal(QStringLiteral("Qorvid runs but does not answer"));
        return startFailureExitCode;
    case InstanceChannel::Sent::NoInstance: break;
    }
    reportFatal(QStringLiteral("Qorvid is not running"));
    return notRunningExitCode;
}

void answer(InstanceRequest request, Host& host)
{
    switch (request) {
    case InstanceRequest::Show: host.showPalette(); break;
    case InstanceRequest::Toggle: onHotkeyEvent(KeyState::Pressed, host.windows(), host.events()); break;
    case InstanceRequest::Hide: host.windows().hide(QString::fromUtf8(mainWindowLabel)); break;
    case InstanceRequest::Quit: QCoreApplication::exit(0); break;
    }
}

TrayActions trayActions(Host& host, palette::PaletteInterface& interface)
{
    return {
        .show = [&host] { host.showPalette(); },
        .settings =
            [&host, &interface] {
                interface.store().setSelectedItem({});
                interface.store().setQuery({});
                interface.store().setActiveSubfilter(std::nullopt);
                interface.store().setSearchScope(std::string(state::scope::system));
                host.showPalette();
            },
        // Shown too, so that the refresh's notices can be seen.
        .updateData =
            [&host, &interface] {
                host.showPalette();
                interface.refresh().start();
            },
        .quit = [] { QCoreApplication::exit(0); },
    };
}
} // namespace

int runHost(int argc, char** argv, const StartedHook& onStarted)
{
    setIdentity();
    const CommandLine commandLine = parseCommandLine(optionsOf(argc, argv));
    switch (commandLine.action) {
    case StartAction::Help: print(usageText()); return 0;
    case StartAction::Version: print(QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n'); return 0;
    case StartAction::Invalid:
        reportFatal(QStringLiteral("qorvid: %1\nTry \"qorvid --help\".").arg(commandLine.error));
        return usageExitCode;
    case StartAction::Hide:
    case StartAction::Quit: return sendOnly(argc, argv, requestOf(commandLine.action));
    case StartAction::Start:
    case StartAction::Show:
    case StartAction::Toggle: break;
    }

    applyGraphicsChoice();
    std::optional<PlatformStartGuard> startGuard(std::in_place);
    QApplication app(argc, argv);
    startGuard.reset();
    // Windows close on their own terms: a hidden palette is not closed, so Qt's own rule (quit when no
    // window is visible) would end the process too early.
    app.setQuitOnLastWindowClosed(false);
    app.setWindowIcon(QIcon(iconPath));

    // A later start hands its request to this one and ends; the palette is shown at start anyway.
    InstanceChannel instance;
    switch (instance.claim(requestOf(commandLine.action))) {
    case InstanceChannel::Claim::Answered: return 0;
    case InstanceChannel::Claim::Failed:
        reportFatal(QStringLiteral("Failed to start Qorvid: ") + instance.error());
        return startFailureExitCode;
    case InstanceChannel::Claim::Claimed: break;
    }

    app.setFont(QFont(services::installTextFont()));
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    QQmlEngine engine;
    const QString dataDirectory = services::perUserDataDirectory();
    Host host(engine, rootPage, QDir(dataDirectory).filePath(QString::fromUtf8(setDataStoreFile)));
    palette::PaletteInterface& interface = palette::installInterface(engine, host.pageBridge());
    Windows& windows = host.windows();
    QObject::connect(&windows, &Windows::lastWindowClosed, &app, [] { QCoreApplication::exit(0); },
                     Qt::QueuedConnection);

    windows.readPreferencesFrom([&settings = interface.settings()] {
        const state::SettingsSnapshotPtr& now = settings.state();
        return WindowPreferences{{now->paletteMonitor, now->fixedMonitor}, now->hideOnFocusLoss};
    });
    // The tray icon comes before the palette's first show: a shell may activate a window of its own
    // while it docks the icon (Wine's does), which would take the focus from a palette shown before.
    TrayIcon tray(trayActions(host, interface));
    tray.show();
    if (const QString errors = windows.createMainWindow(); !errors.isEmpty()) {
        reportFatal(QStringLiteral("Failed to start Qorvid: ") + errors);
        return startFailureExitCode;
    }
    if (const auto setup = host.runSetupHook(); !setup) {
        reportFatal(setupFailureLine(QString::fromStdString(setup.error())));
        return setupFailureExitCode;
    }
    if (const auto reason = host.hotkeyUnavailableReason())
        tellHowToBindToggle(*reason, dataDirectory, interface.notifications());
    instance.onRequest([&host](InstanceRequest request) { answer(request, host); });
    if (onStarted) onStarted(host);
    return app.exec();
}

} // namespace qorvid::host
