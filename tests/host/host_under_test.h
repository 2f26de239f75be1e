#pragma once

#include "commands/command_reply.h"
#include "lib/host.h"
#include "lib/window_labels.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace qorvid::host::testing {

// One QGuiApplication for the whole test program (offscreen, set by CTest).
inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "qorvid_host_tests";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
}

// Creates that application when constructed: a first member of a fixture, so it exists before the
// fixture's Qt parts.
struct ApplicationGuard {
    ApplicationGuard() { ensureApplication(); }
};

// Runs the event loop until `done` holds or ten seconds pass; false on time-out.
template <typename Condition>
bool processEventsUntil(Condition done)
{
    const QDeadlineTimer deadline(10'000);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// A real Host whose set data store lives in `dataDirectory` and whose windows show a one-line page.
class HostUnderTest {
public:
    explicit HostUnderTest(const QString& dataDirectory, const QString& pageDirectory)
    {
        const QString page = QDir(pageDirectory).filePath(QStringLiteral("Page.qml"));
        QFile file(page);
        if (file.open(QIODevice::WriteOnly)) file.write("import QtQuick\nItem { width: 10; height: 10 }\n");
        file.close();
        host = std::make_unique<Host>(engine, QUrl::fromLocalFile(page),
                                      QDir(dataDirectory).filePath(QStringLiteral("tft-data.json")));
    }

    ~HostUnderTest()
    {
        host.reset();
        QCoreApplication::processEvents(); // lets closed windows be deleted
    }

    // Invokes a command the way the interface does, through a window's bridge, and waits for its answer.
    CommandReply call(const std::string& command, data::Json arguments = data::Json::object(),
                      const std::string& caller = mainWindowLabel)
    {
        std::optional<CommandReply> answer;
        host->bridge(caller).invoke(command, std::move(arguments),
                                    [&answer](state::HostBridge::Reply reply) { answer = std::move(reply); });
        EXPECT_TRUE(processEventsUntil([&] { return answer.has_value(); })) << "no answer to " << command;
        return answer.value_or(CommandReply::failure("no answer"));
    }

private:
    ApplicationGuard application_; // before anything of Qt's

public:
    QQmlEngine engine;
    std::unique_ptr<Host> host;
};

} // namespace qorvid::host::testing
