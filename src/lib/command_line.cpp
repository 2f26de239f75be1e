#include "lib/command_line.h"

#include <array>

namespace qorvid::host {

namespace {
struct Option {
    const char* name;
    StartAction action;
    const char* description;
};

constexpr std::array options{
    Option{"--toggle", StartAction::Toggle,
           "Hide the palette when it is shown, show it otherwise (starts Qorvid when it is not running)."},
    Option{"--show", StartAction::Show, "Show the palette with focus (starts Qorvid when it is not running)."},
    Option{"--hide", StartAction::Hide, "Hide the palette of the running Qorvid."},
    Option{"--quit", StartAction::Quit, "End the running Qorvid."},
    Option{"--version", StartAction::Version, "Print the version and exit."},
    Option{"--help", StartAction::Help, "Print this help and exit."},
    Option{"-h", StartAction::Help, nullptr},
};
} // namespace

CommandLine parseCommandLine(const QStringList& arguments)
{
    if (arguments.isEmpty()) return {};
    if (arguments.size() > 1)
        return {StartAction::Invalid, QStringLiteral("one option at a time, not \"%1\"").arg(arguments.join(u' '))};
    for (const Option& option : options)
        if (arguments.front() == QLatin1String(option.name)) return {option.action, {}};
    return {StartAction::Invalid, QStringLiteral("unknown option \"%1\"").arg(arguments.front())};
}

QString usageText()
{
    QString text = QStringLiteral("Usage: qorvid [OPTION]\n"
                                  "Qorvid, a keyboard-first overlay palette for Teamfight Tactics.\n"
                                  "Without an option it starts, or shows the palette of the Qorvid already "
                                  "running.\n\n");
    for (const Option& option : options) {
        if (!option.description) continue;
        text += QStringLiteral("  %1  %2\n").arg(QString::fromLatin1(option.name).leftJustified(10), QLatin1String(option.description));
    }
    return text;
}

} // namespace qorvid::host
