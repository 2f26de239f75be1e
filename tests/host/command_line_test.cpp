#include "lib/command_line.h"

#include <gtest/gtest.h>

namespace qorvid::host {
namespace {

TEST(CommandLine, TakesAtMostOneKnownOption)
{
    struct Case {
        QStringList arguments;
        StartAction action;
        QString error;
    };
    const Case cases[] = {
        {{}, StartAction::Start, {}},
        {{QStringLiteral("--toggle")}, StartAction::Toggle, {}},
        {{QStringLiteral("--show")}, StartAction::Show, {}},
        {{QStringLiteral("--hide")}, StartAction::Hide, {}},
        {{QStringLiteral("--quit")}, StartAction::Quit, {}},
        {{QStringLiteral("--version")}, StartAction::Version, {}},
        {{QStringLiteral("--help")}, StartAction::Help, {}},
        {{QStringLiteral("-h")}, StartAction::Help, {}},
        {{QStringLiteral("--Toggle")}, StartAction::Invalid, QStringLiteral("unknown option \"--Toggle\"")},
        {{QStringLiteral("toggle")}, StartAction::Invalid, QStringLiteral("unknown option \"toggle\"")},
        {{QStringLiteral("--show"), QStringLiteral("--quit")}, StartAction::Invalid,
         QStringLiteral("one option at a time, not \"--show --quit\"")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CommandLine parsed = parseCommandLine(c.arguments);
        EXPECT_EQ(parsed.action, c.action);
        EXPECT_EQ(parsed.error, c.error);
    }
}

} // namespace
} // namespace qorvid::host
