#include "lib/toggle_command_hint.h"

#include "lib/fatal.h"

#include <QDir>
#include <QFile>

namespace qorvid::host {

namespace {
constexpr char markerFile[] = "toggle-command-hint-shown";
constexpr int hintDurationMs = 20000;
} // namespace

void tellHowToBindToggle(const std::string& reason, const QString& dataDirectory, state::Notifier& notifier)
{
    reportWarning(QStringLiteral("No global hotkey: %1. Bind the command \"qorvid --toggle\" to a keyboard shortcut "
                               "of the desktop to show and hide the palette.")
                    .arg(QString::fromStdString(reason)));
    QFile marker(QDir(dataDirectory).filePath(QString::fromUtf8(markerFile)));
    if (marker.exists()) return;
    state::Notification hint;
    hint.title = "No global hotkey on this desktop";
    hint.description = "Bind the command \"qorvid --toggle\" to a keyboard shortcut in your desktop's settings.";
    hint.durationMs = hintDurationMs;
    notifier.notify(std::move(hint));
    // A marker that cannot be written tells the hint again at the next start, which is harmless.
    if (QDir().mkpath(dataDirectory)) (void)marker.open(QIODevice::WriteOnly);
}

} // namespace qorvid::host
