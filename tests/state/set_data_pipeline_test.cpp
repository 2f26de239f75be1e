// The data pipeline and the interface's start-up against real parts: an HTTP server on 127.0.0.1, the
// host's command boundary with its store file in a temporary directory, the stores.
#include "tests/host/host_under_test.h"
#include "tests/state/fixed_clock.h"
#include "tests/support/local_http_server.h"
#include "tests/support/recording_host.h"
#include "tests/support/recording_notifier.h"

#include "data/built_in_comps.h"
#include "data/compiled_in_set_data.h"
#include "data/record.h"
#include "services/network_http_client.h"
#include "state/app_store.h"
#include "state/data_refresh.h"
#include "state/interface_startup.h"
#include "state/memory_storage.h"
#include "state/set_data_pipeline.h"
#include "state/settings_store.h"

#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using qorvid::data::Json;
namespace s = qorvid::state;
using qorvid::host::testing::ApplicationGuard;
using qorvid::host::testing::HostUnderTest;
using qorvid::host::testing::processEventsUntil;
using qorvid::test_support::RecordingNotifier;

namespace {

constexpr long long now = 1'760'000'000'000;
constexpr long long day = 86'400'000;
constexpr char remotePath[] = "/storage/v1/object/public/tft-data/set16.json";

// A small valid set document in file form.
Json remoteDocument()
{
    return Json::parse(R"({
        "setNumber": 16, "setName": "Remote Set", "version": "99.1",
        "champions": [{"id": "tft16_x", "name": "X", "cost": 1, "traits": [],
                       "abilityVariables": [{"name": "Damage", "value": [0, 1, 2, 3]}]}],
        "items": [{"id": "tft_item_x", "name": "Blade", "recipe": [], "stats": {"AD": 0.1}, "effects": {"AD": 0.1}}],
        "traits": [{"id": "TFT16_X", "name": "Xs", "breakpoints": [2]}],
        "comps": [{"id": "shurima-azir", "name": "Our own Azir", "teamCode": "02TFTSet16"}]
    })");
}

std::vector<std::string> compIds(const s::AppStore& store)
{
    std::vector<std::string> ids;
    for (const auto& comp : store.state()->data->comps()) ids.emplace_back(qorvid::data::recordId(*comp.record));
    return ids;
}

class Pipeline : public ::testing::Test {
protected:
    Pipeline() : hostUnderTest(dataDir.path(), pageDir.path()), store(storage, clock) {}

    s::SetDataPipeline pipeline(qorvid::services::NetworkHttpClient::Limits limits = {})
    {
        http = std::make_unique<qorvid::services::NetworkHttpClient>(limits);
        return s::SetDataPipeline(store, hostUnderTest.host->bridge("main"), *http, clock,
                                  (server.baseUrl() + remotePath).toStdString());
    }

    s::UpdateResult update(s::SetDataPipeline& pipeline)
    {
        std::optional<s::UpdateResult> result;
        pipeline.updateSetData([&](s::UpdateResult r) { result = std::move(r); });
        EXPECT_TRUE(processEventsUntil([&] { return result.has_value(); }));
        return result.value_or(s::UpdateResult{});
    }

    Json storedCopy() { return hostUnderTest.call("load_data").value(); }

    ApplicationGuard application;
    QTemporaryDir dataDir, pageDir;
    HostUnderTest hostUnderTest;
    LocalHttpServer server;
    FixedClock clock{now};
    s::MemoryStorage storage;
    s::AppStore store;
    std::unique_ptr<qorvid::services::NetworkHttpClient> http;
};

TEST_F(Pipeline, ARemoteDocumentIsNormalisedMergedStoredAndPutIntoTheStore)
{
    server.respondWith({200, QByteArray::fromStdString(remoteDocument().dump())});
    auto p = pipeline();
    const s::UpdateResult result = update(p);
    ASSERT_TRUE(result.success) << result.error;
    EXPECT_EQ(result.timestamp, now);

    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].target, QByteArray(remotePath) + "?t=" + QByteArray::number(now));
    EXPECT_EQ(server.requests()[0].headers.value("cache-control"), "no-cache, no-store, must-revalidate");

    EXPECT_EQ(store.state()->lastUpdate, now);
    EXPECT_EQ(store.state()->data->setName(), "Remote Set");
    const Json& champion = store.state()->data->document()["champions"][0];
    EXPECT_TRUE(champion["abilityVariables"].is_object()) << "normalised";
    EXPECT_EQ(store.state()->data->document()["items"][0]["stats"], Json({{"ad", 10}}));
    const std::vector<std::string> ids = compIds(store);
    ASSERT_EQ(ids.size(), 19u) << "its own shurima-azir and the other 18 built-in comps";
    EXPECT_EQ(ids.front(), "shurima-azir");
    EXPECT_EQ(store.state()->data->document()["comps"][0]["name"], "Our own Azir");

    const Json stored = storedCopy();
    EXPECT_EQ(stored["data"], store.state()->data->document()) << "the host keeps the document in use";
}

struct FailureCase {
    const char* what;
    LocalHttpServer::Response response;
    qorvid::services::NetworkHttpClient::Limits limits;
    const char* reason; // the start of the failure's message
};

class PipelineFailure : public Pipeline, public ::testing::WithParamInterface<FailureCase> {};

// Whatever goes wrong with the download, the refresh fails with the reason, and the store, its time and
// the host's stored copy (byte for byte) stay as they were.
TEST_P(PipelineFailure, AFailedDownloadFailsTheRefreshAndChangesNothing)
{
    Json older = remoteDocument();
    older["setName"] = "Older Set";
    ASSERT_TRUE(hostUnderTest.call("save_data", {{"data", older}}).ok());
    QFile storeFile(dataDir.filePath("tft-data.json"));
    ASSERT_TRUE(storeFile.open(QIODevice::ReadOnly));
    const QByteArray storedBefore = storeFile.readAll();
    storeFile.close();
    const auto setData = qorvid::data::makeSetData(older);
    store.setData(setData, now - 8 * day);

    server.respondWith(GetParam().response);
    auto p = pipeline(GetParam().limits);
    ::testing::internal::CaptureStderr();
    const s::UpdateResult result = update(p);
    const std::string console = ::testing::internal::GetCapturedStderr();

    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.error.rfind(GetParam().reason, 0), 0u) << result.error;
    EXPECT_NE(console.find(std::string("[API] Network fetch failed: ") + GetParam().reason), std::string::npos) << console;
    EXPECT_EQ(store.state()->data, setData) << "the store keeps what it had";
    EXPECT_EQ(store.state()->lastUpdate, now - 8 * day);
    ASSERT_TRUE(storeFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(storeFile.readAll(), storedBefore) << "the stored copy is untouched";
}

QByteArray nested(int depth)
{
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

const qorvid::services::NetworkHttpClient::Limits smallLimits{std::chrono::milliseconds(5000), 1024};

INSTANTIATE_TEST_SUITE_P(
    Cases, PipelineFailure,
    ::testing::Values(
        FailureCase{"status404", {404, "missing"}, {}, "HTTP 404"},
        FailureCase{"status500", {500, "{}"}, {}, "HTTP 500"},
        FailureCase{"notJson", {200, "<html>"}, {}, "the response is not valid JSON (byte 1)"},
        FailureCase{"invalidUtf8", {200, "{\"setName\": \"\xff\xfe\"}"}, {}, "the response is not valid JSON"},
        FailureCase{"deepNesting", {200, "{\"champions\": " + nested(100000) + "}"}, {},
                    "the response is nested deeper than 256 levels"},
        FailureCase{"redirectToAFile", {302, "", {}, {{"Location", "file:///etc/passwd"}}}, {}, ""},
        FailureCase{"slow", {200, "{}", std::chrono::milliseconds(3000)}, {std::chrono::milliseconds(300), 1 << 20},
                    "no complete response within 300 ms"},
        FailureCase{"oversized", {200, QByteArray(4096, ' ') + "{}"}, smallLimits, "the response is larger than 1024 bytes"},
        FailureCase{"endless", {200, "{", {}, {}, true}, smallLimits, "the response is larger than 1024 bytes"},
        // A status arrived, but not the whole body: the network's reason, not the half body's parse error.
        FailureCase{"connectionReset", {200, R"({"setNumber": 16, "setName": "Rem)", {}, {}, false, 400, true}, {},
                    "Connection closed"},
        FailureCase{"bodyThatDoesNotDecompress", {200, "this is not gzip at all", {}, {{"Content-Encoding", "gzip"}}}, {},
                    "Decompression failed"},
        // Refused at the headers, not after the time-out.
        FailureCase{"declaredTooLarge", {200, "", {}, {}, false, 2LL << 30, false, true}, {std::chrono::milliseconds(5000), 1024},
                    "the response is larger than 1024 bytes"}),
    [](const auto& info) { return std::string(info.param.what); });

// A redirect to another port of the same host is another origin: not followed, nothing asked there.
TEST_F(Pipeline, ARedirectAwayFromTheMirrorIsNotFollowed)
{
    LocalHttpServer elsewhere({200, QByteArray::fromStdString(remoteDocument().dump())});
    server.respondWith({302, "", {}, {{"Location", elsewhere.baseUrl() + remotePath}}});
    auto p = pipeline();
    ::testing::internal::CaptureStderr();
    const s::UpdateResult result = update(p);
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.error, "the server redirected to " + elsewhere.baseUrl().toStdString() + remotePath + ", away from the address asked");
    EXPECT_TRUE(elsewhere.requests().isEmpty());
}

TEST_F(Pipeline, AnAbandonedDownloadClosesItsConnection)
{
    server.respondWith({200, "[", {}, {}, true});
    auto p = pipeline({std::chrono::milliseconds(20000), 64 * 1024});
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(update(p).success);
    EXPECT_TRUE(processEventsUntil([&] { return server.endlessAnswersCutOff() == 1; }))
        << "the server is still sending";
    const std::string console = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(console.find("device not open"), std::string::npos) << console;
}

TEST_F(Pipeline, WithoutNetworkTheRefreshFailsAndTheOldDataStays)
{
    Json older = remoteDocument();
    older["setName"] = "Older Set";
    ASSERT_TRUE(hostUnderTest.call("save_data", {{"data", older}}).ok());
    QFile storeFile(dataDir.filePath("tft-data.json"));
    ASSERT_TRUE(storeFile.open(QIODevice::ReadOnly));
    const QByteArray storedBefore = storeFile.readAll();
    storeFile.close();
    store.setData(qorvid::data::makeSetData(older), now - 8 * day);

    // A port nobody listens on: the connection is refused.
    qorvid::services::NetworkHttpClient network;
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const std::string url = "http://127.0.0.1:" + std::to_string(closed.serverPort()) + remotePath;
    closed.close();
    s::SetDataPipeline p(store, hostUnderTest.host->bridge("main"), network, clock, url);
    RecordingNotifier notifier;
    s::DataRefresh refresh(p, notifier);
    ::testing::internal::CaptureStderr();
    refresh.start();
    ASSERT_TRUE(processEventsUntil([&] { return !refresh.running(); }));
    ::testing::internal::GetCapturedStderr();

    ASSERT_EQ(notifier.shown.size(), 2u);
    EXPECT_EQ(notifier.shown[1].kind, s::Notification::Kind::Error);
    EXPECT_EQ(notifier.shown[1].title.rfind("Update failed: ", 0), 0u) << notifier.shown[1].title;
    EXPECT_GT(notifier.shown[1].title.size(), std::string("Update failed: ").size()) << "with the reason";
    EXPECT_EQ(store.state()->data->setName(), "Older Set");
    EXPECT_EQ(store.state()->lastUpdate, now - 8 * day);
    ASSERT_TRUE(storeFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(storeFile.readAll(), storedBefore);
}

struct InvalidCase {
    const char* what;
    const char* key;
    Json value;
    const char* failure;
};

class PipelineValidation : public Pipeline, public ::testing::WithParamInterface<InvalidCase> {};

TEST_P(PipelineValidation, ARefusedDocumentChangesNothing)
{
    Json document = remoteDocument();
    document[GetParam().key] = GetParam().value;
    server.respondWith({200, QByteArray::fromStdString(document.dump())});
    auto p = pipeline();
    ::testing::internal::CaptureStderr();
    const s::UpdateResult result = update(p);
    const std::string console = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.error, "Invalid data received from API");
    EXPECT_NE(console.find(GetParam().failure), std::string::npos) << console;
    EXPECT_NE(console.find("[DataUpdater] Update failed: Invalid data received from API"), std::string::npos);
    EXPECT_EQ(store.state()->data, nullptr) << "the store keeps what it had";
    EXPECT_TRUE(storedCopy()["data"].is_null()) << "nothing was handed to the host";
}

INSTANTIATE_TEST_SUITE_P(Cases, PipelineValidation,
                         ::testing::Values(InvalidCase{"setNumberZero", "setNumber", 0, "Invalid set number"},
                                           InvalidCase{"blankSetName", "setName", "   ", "Invalid set name"},
                                           InvalidCase{"noChampions", "champions", Json::array(), "No champions found"},
                                           InvalidCase{"noItems", "items", Json::array(), "No items found"},
                                           InvalidCase{"noTraits", "traits", Json::array(), "No traits found"}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Pipeline, ADocumentWithoutItemsFailsNormalisation)
{
    Json document = remoteDocument();
    document.erase("items");
    server.respondWith({200, QByteArray::fromStdString(document.dump())});
    auto p = pipeline();
    const s::UpdateResult result = update(p);
    EXPECT_FALSE(result.success);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(store.state()->data, nullptr);
}

// ---- the palette's refresh

TEST_F(Pipeline, ThePalettesRefreshRunsOneAtATimeAndReportsInPlace)
{
    server.respondWith({200, QByteArray::fromStdString(remoteDocument().dump())});
    auto p = pipeline();
    RecordingNotifier notifier;
    s::DataRefresh refresh(p, notifier);
    int changes = 0;
    refresh.onRunningChanged([&] { ++changes; });

    refresh.start();
    refresh.start();
    EXPECT_TRUE(refresh.running());
    ASSERT_TRUE(processEventsUntil([&] { return !refresh.running(); }));

    EXPECT_EQ(changes, 2);
    EXPECT_EQ(server.requests().size(), 1) << "the second start was ignored";
    ASSERT_EQ(notifier.shown.size(), 2u);
    EXPECT_EQ(notifier.shown[0].kind, s::Notification::Kind::Loading);
    EXPECT_EQ(notifier.shown[0].title, "Updating TFT data...");
    EXPECT_EQ(notifier.shown[1].kind, s::Notification::Kind::Success);
    EXPECT_EQ(notifier.shown[1].title, "Data updated successfully!");
    EXPECT_EQ(notifier.shown[1].id, notifier.shown[0].id);
    EXPECT_EQ(store.state()->data->setName(), "Remote Set");
    EXPECT_EQ(store.state()->lastUpdate, now);
}

TEST(PaletteRefresh, AFailedSaveIsLoggedShownAndLeavesTheDataAsItWas)
{
    ApplicationGuard application;
    QTemporaryDir dataDir, pageDir;
    // A file where the data directory should be: the host cannot store the refreshed copy.
    QFile blocker(dataDir.filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    HostUnderTest hostUnderTest(blocker.fileName(), pageDir.path());
    FixedClock clock{now};
    s::MemoryStorage storage;
    s::AppStore store(storage, clock);
    store.setData(qorvid::data::makeSetData(remoteDocument()), now - 8 * day);
    qorvid::services::NetworkHttpClient http;
    LocalHttpServer server;
    server.respondWith({200, QByteArray::fromStdString(remoteDocument().dump())});
    s::SetDataPipeline p(store, hostUnderTest.host->bridge("main"), http, clock, (server.baseUrl() + remotePath).toStdString());
    RecordingNotifier notifier;
    s::DataRefresh refresh(p, notifier);

    ::testing::internal::CaptureStderr();
    refresh.start();
    ASSERT_TRUE(processEventsUntil([&] { return !refresh.running(); }));
    const std::string log = ::testing::internal::GetCapturedStderr();

    EXPECT_NE(log.find("[Update] Failed: Failed to save store: "), std::string::npos) << log;
    ASSERT_EQ(notifier.shown.size(), 2u);
    EXPECT_EQ(notifier.shown[1].kind, s::Notification::Kind::Error);
    EXPECT_EQ(notifier.shown[1].title.rfind("Update failed: Failed to save store: ", 0), 0u) << notifier.shown[1].title;
    EXPECT_EQ(store.state()->data->setName(), "Remote Set");
    EXPECT_EQ(store.state()->lastUpdate, now - 8 * day);
}

TEST(SetDataStaleness, IsSevenDaysToTheMillisecond)
{
    EXPECT_TRUE(s::isSetDataStale(0, now));
    EXPECT_FALSE(s::isSetDataStale(now - s::staleAfterMs, now));
    EXPECT_TRUE(s::isSetDataStale(now - s::staleAfterMs - 1, now));
    EXPECT_FALSE(s::isSetDataStale(now - 6 * day, now));
}

// ---- start-up

struct ManualScheduler final : s::Scheduler {
    std::vector<std::pair<int, std::function<void()>>> pending;
    void after(int ms, std::function<void()> task) override { pending.emplace_back(ms, std::move(task)); }
    void runAll()
    {
        auto tasks = std::move(pending);
        for (auto& [ms, task] : tasks) task();
    }
};

class Startup : public ::testing::Test {
protected:
    void storeOnDisk(const Json& document, long long timestamp)
    {
        QFile file(QDir(dataDir.path()).filePath("tft-data.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(Json{{"setData", document}, {"lastUpdate", timestamp}}.dump()));
    }

    void start()
    {
        hostUnderTest = std::make_unique<HostUnderTest>(dataDir.path(), pageDir.path());
        settings = std::make_unique<s::SettingsStore>(storage);
        store = std::make_unique<s::AppStore>(storage, clock);
        pipeline = std::make_unique<s::SetDataPipeline>(*store, hostUnderTest->host->bridge("main"), http, clock, "", "");
        startup = std::make_unique<s::InterfaceStartup>(s::InterfaceStartup::Services{
            *store, *settings, *pipeline, hostUnderTest->host->bridge("main"), notifier, scheduler, clock});
        bool loaded = false;
        startup->start([&loaded] { loaded = true; });
        ASSERT_TRUE(processEventsUntil([&] { return loaded; }));
    }

    ApplicationGuard application;
    QTemporaryDir dataDir, pageDir;
    FixedClock clock{now};
    s::MemoryStorage storage;
    qorvid::services::NetworkHttpClient http;
    RecordingNotifier notifier;
    ManualScheduler scheduler;
    std::unique_ptr<HostUnderTest> hostUnderTest;
    std::unique_ptr<s::SettingsStore> settings;
    std::unique_ptr<s::AppStore> store;
    std::unique_ptr<s::SetDataPipeline> pipeline;
    std::unique_ptr<s::InterfaceStartup> startup;
};

TEST_F(Startup, NothingStoredUsesTheCompiledInDataDatedByItself)
{
    const long long madeAt = qorvid::data::compiledInSetDataTime();
    ASSERT_GT(madeAt, 0) << "the compiled-in document carries its date";
    struct Case {
        const char* what;
        long long clockTime;
        bool reminded;
    };
    for (const Case c : {Case{"a day after it was made", madeAt + day, false},
                         Case{"a month after it was made", madeAt + 30 * day, true}}) {
        clock.set(c.clockTime);
        notifier.shown.clear();
        start();
        EXPECT_EQ(store->state()->data->setName(), "Lore & Legends") << c.what;
        EXPECT_EQ(store->state()->lastUpdate, madeAt) << c.what << ": the data's own date, not the start time";
        ASSERT_EQ(scheduler.pending.size(), 1u) << c.what;
        EXPECT_EQ(scheduler.pending[0].first, 2000);
        scheduler.runAll();
        ASSERT_EQ(notifier.shown.size(), c.reminded ? 1u : 0u) << c.what;
        if (c.reminded) {
            EXPECT_EQ(notifier.shown[0].description,
                      "Qorvid is showing its built-in data from Patch 15.24. Choose Update to get the current patch.")
                << "the built-in data is named, not an update that never ran";
        }
    }
}

TEST_F(Startup, AStoredCopyEightDaysOldIsUsedAndARefreshOffered)
{
    Json document = remoteDocument();
    document.erase("comps");
    storeOnDisk(document, now - 8 * day);
    start();
    EXPECT_EQ(store->state()->data->setName(), "Remote Set");
    EXPECT_EQ(store->state()->lastUpdate, now - 8 * day) << "its stored time is kept";
    EXPECT_EQ(compIds(*store).size(), 19u);
    scheduler.runAll();
    ASSERT_EQ(notifier.shown.size(), 1u);
    EXPECT_EQ(notifier.shown[0].title, "Data update available");
    EXPECT_EQ(notifier.shown[0].description, "TFT data has not been updated in 7+ days. Update now?");
    EXPECT_EQ(notifier.shown[0].actionLabel, "Update");
    EXPECT_EQ(notifier.shown[0].durationMs, 10000);
}

TEST_F(Startup, AStoredCopySixDaysOldNeedsNoReminder)
{
    storeOnDisk(remoteDocument(), now - 6 * day);
    start();
    EXPECT_EQ(store->state()->data->setName(), "Remote Set");
    scheduler.runAll();
    EXPECT_TRUE(notifier.shown.empty());
}

TEST_F(Startup, AStoredCopyThatFailsValidationIsKeptButNotUsed)
{
    Json document = remoteDocument();
    document["setName"] = " ";
    storeOnDisk(document, now - day);
    ::testing::internal::CaptureStderr();
    start();
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("Invalid set name"), std::string::npos);
    EXPECT_EQ(store->state()->data->setName(), "Lore & Legends");
    EXPECT_EQ(store->state()->lastUpdate, qorvid::data::compiledInSetDataTime());
    EXPECT_EQ(hostUnderTest->call("load_data").value()["data"]["setName"], " ") << "the stored copy stays";
}

TEST_F(Startup, AStoredHotkeyTheHostRefusesFallsBackToTheDefault)
{
    s::SettingsStore(storage).setGlobalHotkey("Ctrl+Shift+NoSuchKey");
    ::testing::internal::CaptureStderr();
    start();
    ASSERT_TRUE(processEventsUntil([&] { return settings->state()->globalHotkey == s::defaultGlobalHotkey; }));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("[App] Failed to restore hotkey: Invalid shortcut: "),
              std::string::npos);
}

TEST_F(Startup, TheReminderUpdateReportsItsOutcomeInPlace)
{
    storeOnDisk(remoteDocument(), now - 8 * day);
    start();
    scheduler.runAll();
    ASSERT_EQ(notifier.shown.size(), 1u);
    notifier.shown[0].action();
    ASSERT_TRUE(processEventsUntil([&] { return notifier.shown.size() == 3; }));
    EXPECT_EQ(notifier.shown[1].kind, s::Notification::Kind::Loading);
    EXPECT_EQ(notifier.shown[1].title, "Updating TFT data...");
    EXPECT_EQ(notifier.shown[2].kind, s::Notification::Kind::Error);
    EXPECT_EQ(notifier.shown[2].title, "Update failed: this build has no download address");
    EXPECT_EQ(notifier.shown[2].id, notifier.shown[1].id);
    EXPECT_EQ(notifier.shown[1].id, notifier.shown[0].id) << "the update's notice takes the reminder's place";
    EXPECT_EQ(store->state()->data->setName(), "Remote Set") << "no remote address in tests: the data stays";
    EXPECT_EQ(store->state()->lastUpdate, now - 8 * day);
}

TEST(StartupEvents, AWindowToggledWhileLoadingCompletesTheFirstUseTask)
{
    ApplicationGuard application;
    qorvid::test_support::RecordingHost host; // answers load_data with nothing, on the next turn of the loop
    FixedClock clock{now};
    s::MemoryStorage storage;
    s::SettingsStore settings(storage);
    s::AppStore store(storage, clock);
    qorvid::services::NetworkHttpClient http;
    s::SetDataPipeline pipeline(store, host, http, clock, "", "");
    RecordingNotifier notifier;
    ManualScheduler scheduler;
    s::InterfaceStartup startup({store, settings, pipeline, host, notifier, scheduler, clock});
    const auto toggleTaskDone = [&store] {
        for (const s::RecordPtr& task : *store.state()->onboardingTasks)
            if (qorvid::data::recordId(*task) == "toggle_qorvid") return task->at("completed").get<bool>();
        return false;
    };

    bool loaded = false;
    startup.start([&loaded] { loaded = true; });
    host.publish("window-toggled");
    EXPECT_FALSE(loaded) << "the loading screen still shows";
    EXPECT_TRUE(toggleTaskDone());
    ASSERT_TRUE(processEventsUntil([&] { return loaded; }));
    EXPECT_EQ(host.commands(), std::vector<std::string>{"load_data"}) << "the default hotkey is not re-applied";
}

} // namespace
