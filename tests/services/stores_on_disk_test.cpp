// The two stores over the local storage on disk: restarts, the migration's write-back, clearing, and a
// storage that is unavailable.
#include "services/file_key_value_storage.h"
#include "state/app_store.h"
#include "state/settings_store.h"
#include "tests/services/qt_message_capture.h"
#include "tests/state/console_capture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using qorvid::data::Json;
using qorvid::services::FileKeyValueStorage;
namespace s = qorvid::state;

namespace {

const s::SystemClock clock;

Json storedValue(const QTemporaryDir& dir, const char* key)
{
    QFile file(dir.filePath(FileKeyValueStorage::fileName));
    if (!file.open(QIODevice::ReadOnly)) return Json();
    const QByteArray content = file.readAll();
    const Json values = Json::parse(content.begin(), content.end(), nullptr, false);
    return values.contains(key) ? Json::parse(values[key].get<std::string>()) : Json();
}

TEST(StoresOnDisk, SurviveARestart)
{
    const QTemporaryDir dir;
    {
        FileKeyValueStorage storage(dir.path());
        s::AppStore store(storage, clock);
        s::SettingsStore settings(storage);
        store.toggleFavorite(s::recentSearch("tft16_jinx", "champion", "Jinx", 7));
        store.addCustomComp(s::customComp("custom-9", "Comp Dec 14, 7:05 PM", "02abc", 9));
        store.setActiveTab("augments");
        store.setQuery("ji");
        settings.setGlobalHotkey("Alt+Shift+Q");
    }
    FileKeyValueStorage storage(dir.path());
    const s::AppStore store(storage, clock);
    const s::SettingsStore settings(storage);
    EXPECT_EQ((*store.state()->favorites->front())["name"], "Jinx");
    EXPECT_EQ((*store.state()->customComps->front())["teamCode"], "02abc");
    EXPECT_EQ(store.state()->activeTab, "augments");
    EXPECT_EQ(store.state()->query, "");
    EXPECT_EQ(settings.state()->globalHotkey, "Alt+Shift+Q");
    EXPECT_TRUE(settings.state()->showChampionImages);
}

TEST(StoresOnDisk, AMigratedStateIsWrittenBackAtOnce)
{
    const QTemporaryDir dir;
    {
        FileKeyValueStorage storage(dir.path());
        storage.set("qorvid-storage", R"({"state":{"onboardingTasks":[{"id":"search_item","completed":true}]},"version":2})");
    }
    {
        FileKeyValueStorage storage(dir.path());
        const s::AppStore store(storage, clock);
    }
    const Json stored = storedValue(dir, "qorvid-storage");
    EXPECT_EQ(stored["version"], 3);
    EXPECT_EQ(stored["state"]["onboardingTasks"].size(), 6u);
    EXPECT_EQ(stored["state"]["onboardingTasks"][1]["id"], "search_any");
    EXPECT_EQ(stored["state"]["onboardingTasks"][1]["completed"], true);
}

TEST(StoresOnDisk, ClearingTheStorageLeavesTheStoresAndTheNextChangeWritesAgain)
{
    const QTemporaryDir dir;
    FileKeyValueStorage storage(dir.path());
    s::AppStore store(storage, clock);
    s::SettingsStore settings(storage);
    store.addCustomComp(s::customComp("custom-1", "One", "01", 1));
    settings.setShowChampionImages(false);
    storage.clear();
    storage.flush();
    EXPECT_TRUE(storedValue(dir, "qorvid-storage").is_null());
    EXPECT_TRUE(storedValue(dir, "settings-storage").is_null());
    EXPECT_EQ(store.state()->customComps->size(), 1u);
    EXPECT_FALSE(settings.state()->showChampionImages);
    store.setQuery("a");
    storage.flush();
    EXPECT_EQ(storedValue(dir, "qorvid-storage")["state"]["customComps"].size(), 1u);
    EXPECT_TRUE(storedValue(dir, "settings-storage").is_null()) << "only the changed store writes";
}

TEST(StoresOnDisk, AStoredValueThatIsNoStateIsKeptAsideBeforeTheNextSaveReplacesIt)
{
    const struct {
        const char* what;
        const char* value;
    } cases[] = {
        {"cut short", R"({"state":{"favorites":[{"id":"a","type":"item","name":"A","timestamp":1})"},
        {"a list", R"([{"favorites":[]}])"},
        {"a number", "3"},
    };
    for (const auto& c : cases) {
        const QTemporaryDir dir;
        {
            FileKeyValueStorage storage(dir.path());
            storage.set("qorvid-storage", c.value);
        }
        FileKeyValueStorage storage(dir.path());
        std::vector<FileKeyValueStorage::Problem> problems;
        storage.onProblem([&](const FileKeyValueStorage::Problem& problem) { problems.push_back(problem); });
        const QtMessageCapture qtMessages;
        {
            s::AppStore store(storage, clock);
            store.toggleFavorite(s::recentSearch("b", "item", "B", 2));
        }
        storage.flush();
        EXPECT_EQ(storedValue(dir, "qorvid-storage")["state"]["favorites"].size(), 1u) << c.what;
        ASSERT_EQ(problems.size(), 1u) << c.what;
        EXPECT_EQ(problems[0].kind, FileKeyValueStorage::Problem::Kind::KeptAside) << c.what;
        QFile aside(QString::fromStdString(problems[0].detail));
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly)) << c.what;
        const QByteArray content = aside.readAll();
        EXPECT_EQ(Json::parse(content.begin(), content.end())["qorvid-storage"], c.value)
            << c.what << ": the copy reads back as a storage file";
        EXPECT_EQ(qtMessages.messages().size(), 1) << c.what << ": the copy is logged";
    }
}

TEST(StoresOnDisk, AnUnavailableStorageLeavesTheStoresInMemoryWithAWarningPerChange)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(FileKeyValueStorage::fileName));
    const QtMessageCapture qtMessages;
    FileKeyValueStorage storage(dir.path());
    const ConsoleCapture console;
    s::AppStore store(storage, clock);
    s::SettingsStore settings(storage);
    store.setQuery("a");
    store.toggleFavorite(s::recentSearch("a", "item", "A", 1));
    settings.setGlobalHotkey("Alt+Q");
    EXPECT_EQ(store.state()->favorites->size(), 1u);
    EXPECT_EQ(settings.state()->globalHotkey, "Alt+Q");
    EXPECT_EQ(console.text(),
              "[Store] Could not update the stored item 'qorvid-storage': the local storage is unavailable\n"
              "[Store] Could not update the stored item 'qorvid-storage': the local storage is unavailable\n"
              "[Store] Could not update the stored item 'settings-storage': the local storage is unavailable\n");
    EXPECT_EQ(qtMessages.messages().size(), 1) << "the storage itself complained once, when it was opened";
}

} // namespace
