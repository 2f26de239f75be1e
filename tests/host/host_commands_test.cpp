// The command boundary beyond the set data: unknown names, the window commands, update_global_hotkey
// where no global hotkey exists (the offscreen platform), and the host's clock.
#include "commands/stored_set_data.h"
#include "tests/host/host_under_test.h"

#include <QTemporaryDir>
#include <QThread>
#include <QWindow>

#include <gtest/gtest.h>

namespace qorvid::host {
namespace {

using data::Json;
using testing::HostUnderTest;

class HostCommandsTest : public ::testing::Test {
protected:
    QTemporaryDir directory;
    HostUnderTest run{directory.filePath(QStringLiteral("data")), directory.path()};
    Windows& windows() { return run.host->windows(); }
};

TEST_F(HostCommandsTest, AnyOtherNameIsAnsweredWithAnError)
{
    for (const char* name : {"", "savedata", "SAVE_DATA", "get_data", "window-toggled"}) {
        SCOPED_TRACE(name);
        const CommandReply reply = run.call(name);
        ASSERT_FALSE(reply.ok());
        EXPECT_EQ(reply.error(), std::string("Unknown command: ") + name);
    }
}

TEST_F(HostCommandsTest, AnswersArriveLaterOnTheInterfaceThread)
{
    for (const char* name : {"load_data", "hide_window", "no_such_command"}) {
        SCOPED_TRACE(name);
        bool answered = false;
        QThread* answeredOn = nullptr;
        run.host->bridge(mainWindowLabel).invoke(name, Json::object(), [&](state::HostBridge::Reply) {
            answered = true;
            answeredOn = QThread::currentThread();
        });
        EXPECT_FALSE(answered) << "answered before invoke returned";
        ASSERT_TRUE(testing::processEventsUntil([&] { return answered; }));
        EXPECT_EQ(answeredOn, QCoreApplication::instance()->thread());
    }
}

TEST_F(HostCommandsTest, HideWindowHidesTheCallersWindow)
{
    ASSERT_EQ(windows().createMainWindow(), QString());
    ASSERT_TRUE(run.call("open_settings").ok());
    QWindow* palette = windows().window(QString::fromUtf8(mainWindowLabel));
    QWindow* settings = windows().window(QString::fromUtf8(settingsWindowLabel));
    ASSERT_TRUE(palette && settings);
    windows().showMainWithFocus();

    EXPECT_TRUE(run.call("hide_window", Json::object(), settingsWindowLabel).value().is_null());
    EXPECT_FALSE(settings->isVisible());
    EXPECT_TRUE(palette->isVisible());

    EXPECT_TRUE(run.call("hide_window", Json::object(), mainWindowLabel).value().is_null());
    EXPECT_FALSE(palette->isVisible());
    EXPECT_TRUE(run.call("hide_window").ok()) << "hiding a hidden window still resolves";
}

// The pages of both windows share the interface; a command goes through the bridge of the window whose
// page acts, the one holding the focus.
TEST_F(HostCommandsTest, ThePagesHideTheWindowTheyActIn)
{
    ASSERT_EQ(windows().createMainWindow(), QString());
    ASSERT_TRUE(run.call("open_settings").ok());
    QWindow* palette = windows().window(QString::fromUtf8(mainWindowLabel));
    QWindow* settings = windows().window(QString::fromUtf8(settingsWindowLabel));
    ASSERT_TRUE(palette && settings);
    const auto hideFromThePage = [&] {
        bool answered = false;
        run.host->pageBridge().invoke("hide_window", Json::object(), [&](state::HostBridge::Reply) { answered = true; });
        ASSERT_TRUE(testing::processEventsUntil([&] { return answered; }));
    };

    settings->requestActivate();
    ASSERT_TRUE(testing::processEventsUntil([&] { return QGuiApplication::focusWindow() == settings; }));
    hideFromThePage();
    EXPECT_FALSE(settings->isVisible()) << "Escape in the settings window hides that window";
    EXPECT_TRUE(palette->isVisible());

    ASSERT_TRUE(run.call("open_settings").ok());
    EXPECT_TRUE(settings->isVisible()) << "open_settings shows the settings window its page hid";

    windows().showMainWithFocus();
    ASSERT_TRUE(testing::processEventsUntil([&] { return QGuiApplication::focusWindow() == palette; }));
    hideFromThePage();
    EXPECT_FALSE(palette->isVisible());
    EXPECT_TRUE(settings->isVisible());
}

TEST_F(HostCommandsTest, OpenSettingsCreatesTheWindowOnceThenFocusesIt)
{
    ASSERT_EQ(windows().createMainWindow(), QString());
    EXPECT_EQ(windows().window(QString::fromUtf8(settingsWindowLabel)), nullptr);

    EXPECT_TRUE(run.call("open_settings").value().is_null());
    QWindow* settings = windows().window(QString::fromUtf8(settingsWindowLabel));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->title(), "Qorvid Settings");
    EXPECT_EQ(settings->size(), QSize(800, 500));
    EXPECT_TRUE(settings->isVisible());
    EXPECT_EQ(settings->thread(), QCoreApplication::instance()->thread()) << "created off the main thread";

    EXPECT_TRUE(run.call("open_settings").value().is_null());
    EXPECT_EQ(windows().window(QString::fromUtf8(settingsWindowLabel)), settings);
}

TEST_F(HostCommandsTest, UpdateGlobalHotkeyRefusesTextThatIsNotAnAccelerator)
{
    struct Case {
        Json arguments;
        const char* error;
    };
    const Case cases[] = {
        {{{"shortcut", ""}}, "Invalid shortcut: the shortcut is empty"},
        {{{"shortcut", "Ctrl+I+J"}}, "Invalid shortcut: the shortcut \"Ctrl+I+J\" has two main keys, \"I\" and \"J\""},
        {{{"shortcut", "Ctrl+Shift+Nope"}}, "Invalid shortcut: unknown key name \"Nope\""},
        {Json::object(), "Invalid arguments: update_global_hotkey needs \"shortcut\", a text"},
        {{{"shortcut", 5}}, "Invalid arguments: update_global_hotkey needs \"shortcut\", a text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.dump());
        const CommandReply reply = run.call("update_global_hotkey", c.arguments);
        ASSERT_FALSE(reply.ok());
        EXPECT_EQ(reply.error(), c.error);
    }
}

TEST_F(HostCommandsTest, UpdateGlobalHotkeyReportsThatTheSystemRefusedTheCombination)
{
    // Offscreen there is no system-wide hotkey to be had: the registration itself is refused.
    const CommandReply reply = run.call("update_global_hotkey", {{"shortcut", "Ctrl+Alt+K"}});
    ASSERT_FALSE(reply.ok());
    EXPECT_EQ(reply.error(),
              "Failed to register shortcut: global hotkeys need an X11 display, and Qt runs on \"offscreen\"");
    // A platform without global hotkeys does not stop the start: the player binds `qorvid --toggle`.
    EXPECT_TRUE(run.host->runSetupHook().ok());
    EXPECT_EQ(run.host->hotkeyUnavailableReason(),
              "global hotkeys need an X11 display, and Qt runs on \"offscreen\"");
}

TEST(HostClock, MillisecondsSinceEpochDropTheRemainder)
{
    using namespace std::chrono;
    using TimePoint = system_clock::time_point;
    struct Case {
        TimePoint time;
        std::int64_t milliseconds;
    };
    const Case cases[] = {
        {TimePoint{}, 0},
        {TimePoint{duration_cast<system_clock::duration>(nanoseconds(999'999))}, 0},
        {TimePoint{duration_cast<system_clock::duration>(nanoseconds(1'999'999))}, 1},
        {TimePoint{duration_cast<system_clock::duration>(seconds(1'700'000'000) + nanoseconds(123'456'789))},
         1'700'000'000'123},
    };
    for (const Case& c : cases) {
        const auto result = millisecondsSinceEpoch(c.time);
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(result.value(), c.milliseconds);
    }
    const auto before1970 = millisecondsSinceEpoch(TimePoint{} - milliseconds(1));
    ASSERT_FALSE(before1970.ok());
    EXPECT_EQ(before1970.error(), "the system clock is set before 1970-01-01 00:00 UTC");
}

} // namespace
} // namespace qorvid::host
