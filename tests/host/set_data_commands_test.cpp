// save_data, load_data and clear_data against real files in a temporary data directory.
#include "tests/host/host_under_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace qorvid::host {
namespace {

using data::Json;
using testing::HostUnderTest;

std::int64_t clockNow()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

class SetDataCommands : public ::testing::Test {
protected:
    QString dataDirectory() const { return directory.filePath(QStringLiteral("com.dralmo.qorvid")); }
    QString storePath() const { return QDir(dataDirectory()).filePath(QStringLiteral("tft-data.json")); }

    // A new run of the host over the same data directory.
    std::unique_ptr<HostUnderTest> startRun() { return std::make_unique<HostUnderTest>(dataDirectory(), directory.path()); }

    void writeStore(const QByteArray& bytes) const
    {
        QDir().mkpath(dataDirectory());
        QFile file(storePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray storeBytes() const
    {
        QFile file(storePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    Json storeContents() const { return Json::parse(storeBytes().toStdString(), nullptr, false); }

    QStringList setAside() const
    {
        return QDir(dataDirectory()).entryList({QStringLiteral("tft-data.json.unreadable-*")}, QDir::Files);
    }

    std::string keptPath(const QString& name) const
    {
        return QDir::toNativeSeparators(QDir(dataDirectory()).filePath(name)).toStdString();
    }

    QTemporaryDir directory;
};

Json answer(const CommandReply& reply)
{
    EXPECT_TRUE(reply.ok()) << reply.error();
    return reply.ok() ? reply.value() : Json();
}

TEST_F(SetDataCommands, NothingStoredAnswersNullAndZeroWithoutCreatingAFile)
{
    auto run = startRun();
    EXPECT_EQ(answer(run->call("load_data")).dump(), R"({"data":null,"timestamp":0})");
    EXPECT_FALSE(QFileInfo::exists(storePath()));
    EXPECT_FALSE(QFileInfo::exists(dataDirectory()));
}

struct StoredFile {
    const char* what;
    const char* contents;
    const char* loadAnswer;
};

const StoredFile storedFiles[] = {
    {"an empty object", "{}", R"({"data":null,"timestamp":0})"},
    {"an empty file", "", R"({"data":null,"timestamp":0})"},
    {"a document and its time", R"({"setData":{"set":16},"lastUpdate":1700000000123})",
     R"({"data":{"set":16},"timestamp":1700000000123})"},
    {"members in the other order", R"({"lastUpdate":5,"setData":[1]})", R"({"data":[1],"timestamp":5})"},
    {"a time as a string", R"({"setData":1,"lastUpdate":"1700000000123"})", R"({"data":1,"timestamp":0})"},
    {"a time with a fraction", R"({"setData":1,"lastUpdate":1700000000123.5})", R"({"data":1,"timestamp":0})"},
    {"a whole time written as a fraction", R"({"setData":1,"lastUpdate":5.0})", R"({"data":1,"timestamp":0})"},
    {"a time in exponent form", R"({"setData":1,"lastUpdate":1e3})", R"({"data":1,"timestamp":0})"},
    {"a negative time", R"({"setData":1,"lastUpdate":-86400000})", R"({"data":1,"timestamp":-86400000})"},
    {"the largest signed 64-bit time", R"({"lastUpdate":9223372036854775807})",
     R"({"data":null,"timestamp":9223372036854775807})"},
    {"the smallest signed 64-bit time", R"({"lastUpdate":-9223372036854775808})",
     R"({"data":null,"timestamp":-9223372036854775808})"},
    {"a time one past the signed 64-bit range", R"({"lastUpdate":9223372036854775808})",
     R"({"data":null,"timestamp":0})"},
    {"a time past the unsigned 64-bit range", R"({"lastUpdate":100000000000000000000000})",
     R"({"data":null,"timestamp":0})"},
    {"a time as true", R"({"lastUpdate":true})", R"({"data":null,"timestamp":0})"},
    {"a time as null", R"({"lastUpdate":null})", R"({"data":null,"timestamp":0})"},
    {"a time as an object", R"({"lastUpdate":{"ms":1}})", R"({"data":null,"timestamp":0})"},
    {"a time without a document", R"({"lastUpdate":42})", R"({"data":null,"timestamp":42})"},
    {"a document without a time", R"({"setData":"x"})", R"({"data":"x","timestamp":0})"},
    {"a document of null", R"({"setData":null,"lastUpdate":7})", R"({"data":null,"timestamp":7})"},
    {"a document whose key order matters", R"({"setData":{"b":1,"a":{"d":2,"c":3}},"lastUpdate":7})",
     R"({"data":{"b":1,"a":{"d":2,"c":3}},"timestamp":7})"},
};

TEST_F(SetDataCommands, LoadAnswersTheStoredFile)
{
    for (const StoredFile& c : storedFiles) {
        SCOPED_TRACE(c.what);
        writeStore(c.contents);
        auto run = startRun();
        EXPECT_EQ(answer(run->call("load_data")).dump(), c.loadAnswer);
        EXPECT_EQ(storeBytes(), QByteArray(c.contents)) << "load_data wrote the file";
    }
}

// Every JSON type is stored and answered unchanged, in the same run and in the next one.
const char* const documents[] = {
    R"({"setNumber":16,"champions":[{"id":"tft16_briar","z":1,"a":2}]})",
    R"([1,"two",{"three":3},[4]])",
    "42",
    "-7",
    "3.25",
    R"("text with ✓ and \"quotes\"")",
    "true",
    "false",
    "null",
    "{}",
    "[]",
};

TEST_F(SetDataCommands, SaveStoresAnyDocumentWithTheHostClock)
{
    for (const char* text : documents) {
        SCOPED_TRACE(text);
        const Json document = Json::parse(text);
        auto run = startRun();

        ::testing::internal::CaptureStdout();
        const std::int64_t before = clockNow();
        const Json saved = answer(run->call("save_data", {{"data", document}}));
        const std::int64_t after = clockNow();
        const std::string log = ::testing::internal::GetCapturedStdout();
        EXPECT_TRUE(saved.is_null());

        const Json loaded = answer(run->call("load_data"));
        ASSERT_TRUE(loaded.is_object());
        EXPECT_EQ(loaded["data"].dump(), document.dump());
        const std::int64_t timestamp = loaded["timestamp"].get<std::int64_t>();
        EXPECT_GE(timestamp, before);
        EXPECT_LE(timestamp, after);
        EXPECT_EQ(log, "✓ Saved data to disk (timestamp: " + std::to_string(timestamp) + ")\n");

        const Json file = storeContents();
        ASSERT_TRUE(file.is_object()) << storeBytes().toStdString();
        EXPECT_EQ(file["setData"].dump(), document.dump());
        EXPECT_EQ(file["lastUpdate"], timestamp);

        run = startRun();
        EXPECT_EQ(answer(run->call("load_data")), loaded) << "the next run reads another answer";
    }
}

TEST_F(SetDataCommands, SecondSaveReplacesTheFirst)
{
    auto run = startRun();
    answer(run->call("save_data", {{"data", {{"version", 1}}}}));
    const Json first = answer(run->call("load_data"));
    answer(run->call("save_data", {{"data", {{"version", 2}}}}));
    const Json second = answer(run->call("load_data"));
    EXPECT_EQ(second["data"], (Json{{"version", 2}}));
    EXPECT_GE(second["timestamp"].get<std::int64_t>(), first["timestamp"].get<std::int64_t>());
    EXPECT_EQ(storeContents()["setData"], (Json{{"version", 2}}));
}

TEST_F(SetDataCommands, SaveKeepsMembersItDoesNotOwn)
{
    writeStore(R"({"other":{"kept":true},"setData":0,"lastUpdate":1})");
    auto run = startRun();
    answer(run->call("save_data", {{"data", "new"}}));
    const Json file = storeContents();
    EXPECT_EQ(file["other"], (Json{{"kept", true}}));
    EXPECT_EQ(file["setData"], "new");
}

TEST_F(SetDataCommands, ClearRemovesBothMembersAndWritesTheFile)
{
    struct Case {
        const char* what;
        const char* before; // nullptr: no file
        const char* after;
    };
    const Case cases[] = {
        {"no file", nullptr, "{}"},
        {"an empty store", "{}", "{}"},
        {"a stored document", R"({"setData":[1,2],"lastUpdate":99})", "{}"},
        {"a document only", R"({"setData":[1,2]})", "{}"},
        {"a member it does not own", R"({"setData":1,"lastUpdate":2,"other":3})", R"({"other":3})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(storePath());
        if (c.before) writeStore(c.before);
        auto run = startRun();

        ::testing::internal::CaptureStdout();
        const CommandReply cleared = run->call("clear_data");
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "✓ Cleared stored data\n");
        EXPECT_TRUE(answer(cleared).is_null());
        EXPECT_EQ(answer(run->call("load_data")).dump(), R"({"data":null,"timestamp":0})");
        EXPECT_EQ(storeContents().dump(), c.after);
    }
}

TEST_F(SetDataCommands, UnwritableDirectoryFailsTheWriteButKeepsTheChangeForTheRun)
{
    // A file where the data directory should be: nothing can be created below it, whoever runs the test.
    QFile blocker(dataDirectory());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto run = startRun();

    ::testing::internal::CaptureStdout();
    const CommandReply saved = run->call("save_data", {{"data", {{"set", 16}}}});
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "") << "a failed save logs nothing";
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error(), "Failed to save store: cannot create the directory " + dataDirectory().toStdString());

    const Json loaded = answer(run->call("load_data"));
    EXPECT_EQ(loaded["data"], (Json{{"set", 16}})) << "the copy in memory holds the new document";
    EXPECT_GT(loaded["timestamp"].get<std::int64_t>(), 0);

    const CommandReply cleared = run->call("clear_data");
    ASSERT_FALSE(cleared.ok());
    EXPECT_EQ(cleared.error(), "Failed to save store: cannot create the directory " + dataDirectory().toStdString());
    EXPECT_EQ(answer(run->call("load_data")).dump(), R"({"data":null,"timestamp":0})");
}

TEST_F(SetDataCommands, StoreThatCannotBeReadIsReportedByEveryCommand)
{
    ASSERT_TRUE(QDir().mkpath(storePath())); // a directory in place of the file
    auto run = startRun();
    for (const char* command : {"load_data", "save_data", "clear_data"}) {
        SCOPED_TRACE(command);
        const CommandReply reply = run->call(command, {{"data", 1}});
        ASSERT_FALSE(reply.ok());
        EXPECT_TRUE(reply.error().starts_with("Failed to access store: cannot read " + storePath().toStdString() + ": "))
            << reply.error();
    }
    EXPECT_TRUE(QFileInfo(storePath()).isDir());
}

// A file that is not a JSON object is never overwritten: it is set aside byte for byte and the
// store starts empty.
TEST_F(SetDataCommands, FileThatIsNotAnObjectIsSetAsideAndNeverOverwritten)
{
    const std::string deep = "{\"setData\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    const std::string unusable[] = {"{\"setData\": {\"trunc", "not json at all", "[1,2,3]", "\"text\"", "null", "16",
                                    "\xff\xfe{}", "{\"setData\": \"\xff\xfe\"}", deep};
    for (const std::string& contents : unusable) {
        SCOPED_TRACE(contents.substr(0, 40));
        for (const QString& name : setAside()) QFile::remove(QDir(dataDirectory()).filePath(name));
        writeStore(QByteArray::fromStdString(contents));
        auto run = startRun();

        const Json loaded = answer(run->call("load_data"));
        const QStringList kept = setAside();
        ASSERT_EQ(kept.size(), 1);
        EXPECT_EQ(loaded, (Json{{"data", nullptr}, {"timestamp", 0}, {"movedAsideTo", keptPath(kept.first())}}))
            << "the first answer says where the file went";
        EXPECT_EQ(answer(run->call("load_data")).dump(), R"({"data":null,"timestamp":0})") << "said once";
        QFile keptFile(QDir(dataDirectory()).filePath(kept.first()));
        ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
        EXPECT_EQ(keptFile.readAll(), QByteArray::fromStdString(contents));
        EXPECT_FALSE(QFileInfo::exists(storePath()));

        answer(run->call("save_data", {{"data", "fresh"}}));
        EXPECT_EQ(storeContents()["setData"], "fresh");
        EXPECT_EQ(setAside(), kept);
    }
}

// A special file in the place of the store (an endless device, a FIFO that would block the open) is
// never read: it is set aside like any other unusable file, and the first answer says so.
TEST_F(SetDataCommands, ASpecialFileIsNeverReadAndIsSetAside)
{
    const struct {
        const char* what;
        std::function<bool(const QString&)> make;
    } cases[] = {
        {"a link to /dev/zero", [](const QString& path) { return QFile::link(QStringLiteral("/dev/zero"), path); }},
        {"a FIFO", [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(dataDirectory()).removeRecursively();
        QDir().mkpath(dataDirectory());
        ASSERT_TRUE(c.make(storePath()));
        auto run = startRun();
        const Json loaded = answer(run->call("load_data"));
        const QStringList kept = QDir(dataDirectory()).entryList({QStringLiteral("tft-data.json.unreadable-*")}, QDir::AllEntries | QDir::System);
        ASSERT_EQ(kept.size(), 1);
        EXPECT_EQ(loaded, (Json{{"data", nullptr}, {"timestamp", 0}, {"movedAsideTo", keptPath(kept.first())}}));
        answer(run->call("save_data", {{"data", "fresh"}}));
        EXPECT_EQ(storeContents()["setData"], "fresh");
    }
}

// A full disk fails the save with the system's reason and leaves the stored file whole.
TEST_F(SetDataCommands, AFullDiskFailsTheSaveWithItsReasonAndKeepsTheFile)
{
    QDir().mkpath(dataDirectory());
    // A real full disk: a small memory file system over the data directory (needs the right to mount).
    if (QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=64k", "tmpfs", dataDirectory()}) != 0)
        GTEST_SKIP() << "cannot mount a small file system here, so no disk can be filled";
    const auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {dataDirectory()}); });
    auto run = startRun();
    answer(run->call("save_data", {{"data", "small"}}));
    const QByteArray before = storeBytes();
    const CommandReply saved = run->call("save_data", {{"data", std::string(200 * 1024, 'x')}});
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error(), "Failed to save store: cannot write " + storePath().toStdString() + ": No space left on device");
    EXPECT_EQ(storeBytes(), before);
    run.reset();
}

// Both saves answer and log; the file ends with one call's whole document and a time of that run,
// the same as what load_data answers.
TEST_F(SetDataCommands, OverlappingSavesLeaveOneWholeDocument)
{
    auto run = startRun();
    Json first = Json::array();
    Json second = Json::array();
    for (int index = 0; index < 20000; ++index) {
        first.push_back({{"from", "first"}, {"index", index}});
        second.push_back({{"from", "second"}, {"index", index}});
    }

    std::optional<CommandReply> firstReply;
    std::optional<CommandReply> secondReply;
    ::testing::internal::CaptureStdout();
    const std::int64_t before = clockNow();
    run->host->bridge(mainWindowLabel).invoke("save_data", {{"data", first}}, [&](CommandReply r) { firstReply = r; });
    run->host->bridge(mainWindowLabel).invoke("save_data", {{"data", second}}, [&](CommandReply r) { secondReply = r; });
    ASSERT_TRUE(testing::processEventsUntil([&] { return firstReply && secondReply; }));
    const std::int64_t after = clockNow();
    const std::string log = ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(firstReply->ok()) << firstReply->error();
    EXPECT_TRUE(secondReply->ok()) << secondReply->error();

    const Json loaded = answer(run->call("load_data"));
    EXPECT_TRUE(loaded["data"] == first || loaded["data"] == second);
    const std::int64_t timestamp = loaded["timestamp"].get<std::int64_t>();
    EXPECT_GE(timestamp, before);
    EXPECT_LE(timestamp, after);

    const Json file = storeContents();
    ASSERT_TRUE(file.is_object());
    EXPECT_EQ(file["setData"], loaded["data"]);
    EXPECT_EQ(file["lastUpdate"], timestamp);
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
    EXPECT_NE(log.find("✓ Saved data to disk (timestamp: " + std::to_string(timestamp) + ")\n"), std::string::npos);
    EXPECT_EQ(QDir(dataDirectory()).entryList(QDir::Files), QStringList{QStringLiteral("tft-data.json")})
        << "a temporary file was left behind";
}

TEST_F(SetDataCommands, SaveWithoutADocumentIsRefused)
{
    auto run = startRun();
    for (const Json& arguments : {Json::object(), Json{{"date", 1}}, Json::array()}) {
        SCOPED_TRACE(arguments.dump());
        const CommandReply reply = run->call("save_data", arguments);
        ASSERT_FALSE(reply.ok());
        EXPECT_EQ(reply.error(), "Invalid arguments: save_data needs \"data\"");
    }
    EXPECT_FALSE(QFileInfo::exists(storePath()));
}

} // namespace
} // namespace qorvid::host
