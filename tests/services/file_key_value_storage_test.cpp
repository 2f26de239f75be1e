// The local storage on disk, through a real temporary directory.
#include "data/json.h"
#include "services/file_key_value_storage.h"
#include "tests/services/qt_message_capture.h"
#include "tests/state/case_name.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <mutex>
#include <vector>

using qorvid::data::Json;
using qorvid::services::FileKeyValueStorage;

namespace {

QString storageFile(const QTemporaryDir& dir) { return dir.filePath(FileKeyValueStorage::fileName); }

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(content), content.size());
}

Json fileJson(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Json();
    const QByteArray content = file.readAll();
    return Json::parse(content.begin(), content.end(), nullptr, false);
}

std::optional<std::string> value(const FileKeyValueStorage& storage, const std::string& key)
{
    const auto read = storage.get(key);
    EXPECT_TRUE(read.ok());
    return read.ok() ? read.value() : std::nullopt;
}

TEST(FileKeyValueStorage, KeepsValuesAcrossRestarts)
{
    const QTemporaryDir dir;
    const QString directory = dir.filePath("com.dralmo.qorvid"); // created on the first write
    {
        FileKeyValueStorage storage(directory);
        EXPECT_FALSE(value(storage, "a"));
        storage.set("a", "1");
        storage.set("b", R"({"state":{},"version":3})");
        storage.set("c", "gone");
        storage.remove("c");
        storage.set("a", "2");
        EXPECT_EQ(value(storage, "a"), "2") << "a change is visible at once";
        EXPECT_FALSE(value(storage, "c"));
    } // destroying the storage writes what is pending
    EXPECT_EQ(fileJson(QDir(directory).filePath(FileKeyValueStorage::fileName)),
              Json::parse(R"({"a":"2","b":"{\"state\":{},\"version\":3}"})"));
    const FileKeyValueStorage reopened(directory);
    EXPECT_EQ(value(reopened, "a"), "2");
    EXPECT_EQ(value(reopened, "b"), R"({"state":{},"version":3})");
    EXPECT_FALSE(value(reopened, "c"));
}

TEST(FileKeyValueStorage, ClearRemovesEveryKeyOnDisk)
{
    const QTemporaryDir dir;
    {
        FileKeyValueStorage storage(dir.path());
        storage.set("qorvid-storage", "x");
        storage.set("settings-storage", "y");
        storage.flush();
        storage.clear();
        EXPECT_FALSE(value(storage, "qorvid-storage"));
    }
    EXPECT_EQ(fileJson(storageFile(dir)), Json::object());
}

struct StoredFileCase {
    const char* name;
    QByteArray content;
    Json expected; // the values read, as a JSON object
    bool unusable; // set aside, byte for byte, and reported
};

void PrintTo(const StoredFileCase& c, std::ostream* out) { *out << c.name; }

// The problems a storage reported, in order.
struct ProblemLog {
    std::mutex mutex;
    std::vector<FileKeyValueStorage::Problem> problems;
    void attach(FileKeyValueStorage& storage)
    {
        storage.onProblem([this](const FileKeyValueStorage::Problem& problem) {
            std::lock_guard lock(mutex);
            problems.push_back(problem);
        });
    }
    std::vector<FileKeyValueStorage::Problem> taken()
    {
        std::lock_guard lock(mutex);
        return problems;
    }
};

QStringList setAside(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList({QString(FileKeyValueStorage::fileName) + ".unreadable-*"},
                                      QDir::AllEntries | QDir::System);
}

class StoredFile : public testing::TestWithParam<StoredFileCase> {};

// Whatever the file holds, the storage starts, and nothing the file held is lost: an unusable file is
// moved aside unchanged and the player is told once, before the next change writes a sound file.
TEST_P(StoredFile, AnUnusableFileIsSetAsideAndTheStorageStartsEmpty)
{
    const QTemporaryDir dir;
    writeFile(storageFile(dir), GetParam().content);
    const QtMessageCapture messages;
    ProblemLog log;
    FileKeyValueStorage storage(dir.path());
    log.attach(storage);
    for (const auto& [key, expected] : GetParam().expected.items()) EXPECT_EQ(value(storage, key), expected.get<std::string>());
    EXPECT_FALSE(value(storage, "absent"));

    const QStringList kept = setAside(dir);
    if (GetParam().unusable) {
        ASSERT_EQ(kept.size(), 1);
        QFile keptFile(dir.filePath(kept.first()));
        ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
        EXPECT_TRUE(keptFile.readAll() == GetParam().content) << "kept byte for byte";
        const auto problems = log.taken();
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].kind, FileKeyValueStorage::Problem::Kind::MovedAside);
        EXPECT_EQ(problems[0].detail, QDir::toNativeSeparators(dir.filePath(kept.first())).toStdString());
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_TRUE(messages.messages()[0].startsWith("[Storage] Moved the unusable file ")) << messages.messages()[0].toStdString();
    } else {
        EXPECT_TRUE(kept.isEmpty());
        EXPECT_TRUE(log.taken().empty());
    }

    storage.set("new", "value");
    storage.flush();
    Json expected = GetParam().expected;
    expected["new"] = "value";
    EXPECT_EQ(fileJson(storageFile(dir)), expected) << "the next change writes a sound file";
    EXPECT_EQ(setAside(dir), kept);
}

QByteArray nestedArrays(int depth) { return "{\"a\":" + QByteArray(depth, '[') + QByteArray(depth, ']') + "}"; }

QByteArray largerThanTheBound()
{
    return "{\"a\":\"" + QByteArray(qorvid::services::maxStorageFileBytes, 'x') + "\"}";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredFile,
    testing::Values(StoredFileCase{"empty", "", Json::object(), false},
                    StoredFileCase{"cut short", R"({"a":"1","b":"tw)", Json::object(), true},
                    StoredFileCase{"not JSON", QByteArray("\x00\xff\xfe garbage", 12), Json::object(), true},
                    StoredFileCase{"a list", R"(["a","b"])", Json::object(), true},
                    StoredFileCase{"null", "null", Json::object(), true},
                    StoredFileCase{"invalid UTF-8 in a value", "{\"a\":\"\xff\xfe\"}", Json::object(), true},
                    StoredFileCase{"nested too deeply", nestedArrays(100000), Json::object(), true},
                    StoredFileCase{"nested as deep as allowed", nestedArrays(255), Json::object(), false},
                    StoredFileCase{"larger than the bound", largerThanTheBound(), Json::object(), true},
                    StoredFileCase{"members that are not strings are skipped", R"({"a":1,"b":"two","c":{"d":"e"}})",
                                   Json{{"b", "two"}}, false},
                    StoredFileCase{"sound", R"({"a":"1"})", Json{{"a", "1"}}, false}),
    [](const testing::TestParamInfo<StoredFileCase>& info) { return caseName(info.param.name); });

// A special file in the storage file's place is never read (a FIFO would block the start in its open,
// a device never ends): it is moved aside like any unusable file.
TEST(FileKeyValueStorage, ASpecialFileIsNeverReadAndIsSetAside)
{
    const struct {
        const char* what;
        std::function<bool(const QString& path)> make;
    } cases[] = {
        {"a link to an endless device", [](const QString& path) { return QFile::link(QStringLiteral("/dev/zero"), path); }},
        {"a FIFO nobody writes", [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QTemporaryDir dir;
        ASSERT_TRUE(c.make(storageFile(dir)));
        const QString linkTarget = QFileInfo(storageFile(dir)).symLinkTarget(); // empty for the FIFO
        const QtMessageCapture messages;
        ProblemLog log;
        FileKeyValueStorage storage(dir.path());
        log.attach(storage);
        EXPECT_FALSE(value(storage, "a"));
        const QStringList kept = setAside(dir);
        ASSERT_EQ(kept.size(), 1);
        const QFileInfo keptInfo(dir.filePath(kept.first()));
        EXPECT_EQ(keptInfo.symLinkTarget(), linkTarget) << "moved, not copied";
        EXPECT_EQ(keptInfo.isFile(), false) << "moved, not copied";
        ASSERT_EQ(log.taken().size(), 1u);
        EXPECT_EQ(log.taken()[0].kind, FileKeyValueStorage::Problem::Kind::MovedAside);
        storage.set("a", "1");
        storage.flush();
        EXPECT_EQ(fileJson(storageFile(dir)), (Json{{"a", "1"}}));
    }
}

TEST(FileKeyValueStorage, AnUnwritableDirectoryKeepsValuesInMemoryLogsAndTellsOnce)
{
    const QTemporaryDir dir;
    writeFile(dir.filePath("blocker"), "a file where the directory should be");
    const QtMessageCapture messages;
    ProblemLog log;
    {
        FileKeyValueStorage storage(dir.filePath("blocker/com.dralmo.qorvid"));
        log.attach(storage);
        storage.set("a", "1");
        storage.flush();
        EXPECT_EQ(value(storage, "a"), "1");
        storage.set("a", "2");
    }
    const QStringList logged = messages.messages();
    ASSERT_EQ(logged.size(), 2) << logged.join('\n').toStdString();
    EXPECT_TRUE(logged[0].startsWith("[Storage] Could not save")) << logged[0].toStdString();
    const auto problems = log.taken();
    ASSERT_EQ(problems.size(), 1u) << "the player is told once, not at every change";
    EXPECT_EQ(problems[0].kind, FileKeyValueStorage::Problem::Kind::SaveFailed);
    EXPECT_NE(problems[0].detail.find("cannot create the directory"), std::string::npos) << problems[0].detail;
}

TEST(FileKeyValueStorage, AFileThatCannotBeReadMakesTheStorageUnavailable)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(FileKeyValueStorage::fileName)); // a directory cannot be read as a file
    const QtMessageCapture messages;
    ProblemLog log;
    {
        FileKeyValueStorage storage(dir.path());
        log.attach(storage);
        EXPECT_FALSE(storage.get("a").ok());
        storage.set("a", "1");
        storage.clear();
        EXPECT_FALSE(storage.get("a").ok());
    }
    EXPECT_EQ(messages.messages().size(), 3) << "one line at start, one per refused change";
    EXPECT_TRUE(QFileInfo(storageFile(dir)).isDir()) << "left as it was";
    const auto problems = log.taken();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].kind, FileKeyValueStorage::Problem::Kind::Unavailable);
}

TEST(FileKeyValueStorage, ABurstOfChangesCostsOneWriteAndAnUnchangedValueNone)
{
    const QTemporaryDir dir;
    FileKeyValueStorage storage(dir.path());
    storage.set("k", "start");
    storage.flush();
    const auto afterFirst = storage.writesAttempted();
    for (int i = 0; i < 100; ++i) storage.set("k", "start");
    storage.flush();
    EXPECT_EQ(storage.writesAttempted(), afterFirst) << "setting a value to what it is writes nothing";
    for (int i = 1; i <= 1000; ++i) storage.set("k", std::to_string(i));
    storage.flush();
    EXPECT_LT(storage.writesAttempted() - afterFirst, 10u) << "the burst is gathered, not written a thousand times";
    EXPECT_EQ(fileJson(storageFile(dir)), (Json{{"k", "1000"}}));
}

} // namespace
