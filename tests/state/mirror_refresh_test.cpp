// A refresh from the game-data mirror against a real HTTP server on 127.0.0.1 serving files of our own
// in the mirror's shapes, with the host's command boundary and its store file in a temporary directory.
#include "tests/host/host_under_test.h"
#include "tests/state/fixed_clock.h"
#include "tests/support/local_http_server.h"
#include "tests/support/recording_notifier.h"

#include "data/build_settings.h"
#include "data/compiled_in_set_data.h"
#include "services/network_http_client.h"
#include "services/thread_pool_work.h"
#include "state/app_store.h"
#include "state/data_refresh.h"
#include "state/memory_storage.h"
#include "state/set_data_pipeline.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

using qorvid::data::Json;
namespace s = qorvid::state;
using qorvid::host::testing::ApplicationGuard;
using qorvid::host::testing::HostUnderTest;
using qorvid::host::testing::processEventsUntil;
using qorvid::test_support::RecordingNotifier;
using Limits = qorvid::services::NetworkHttpClient::Limits;

namespace {

constexpr long long now = 1'760'000'000'000;

// A game file of one set in the mirror's shape; `items` replaces its item list.
QByteArray gameFile(const char* items = nullptr)
{
    Json file = Json::parse(R"({
      "items": [
        {"apiName": "TFT_Item_Cloth", "name": "Thick Cloth", "desc": "Soft.", "effects": {"Armor": 20.0}, "composition": [],
         "icon": "ASSETS/Maps/TFT/Icons/Items/Cloth.tex", "tags": ["component"]},
        {"apiName": "TFT16_Augment_Calm", "name": "Calm Mind", "desc": "Breathe.", "effects": {}, "composition": [],
         "icon": "ASSETS/Maps/TFT/Icons/Augments/Calm_II.tex", "tags": []}
      ],
      "setData": [{"number": 16, "mutator": "TFTSet16", "name": "Set16",
        "champions": [{"apiName": "TFT16_Lamp", "name": "Lamp Keeper", "cost": 2, "traits": ["Glow"],
                       "tileIcon": "ASSETS/Characters/TFT16_Lamp/HUD/Lamp.tex", "stats": {"hp": 600.0},
                       "ability": {"name": "Shine", "desc": "Shines for @Light@.", "variables": [{"name": "Light", "value": [0, 1, 2, 3, 0, 0, 0]}]}}],
        "traits": [{"apiName": "TFT16_Glow", "name": "Glow", "desc": "Bright.", "icon": "ASSETS/UX/Glow.tex",
                    "effects": [{"minUnits": 1, "maxUnits": 25000, "style": 1, "variables": {}}]}],
        "items": [], "augments": ["TFT16_Augment_Calm"]}],
      "sets": {}
    })");
    if (items) file["items"] = Json::parse(items);
    return QByteArray::fromStdString(file.dump());
}

const QByteArray plannerFile = R"({"TFTSet16": [{"character_id": "TFT16_Lamp", "team_planner_code": 42}]})";
const QByteArray metadataFile = R"({"version": "16.9.1+branch.releases-16-9"})";

class MirrorRefresh : public ::testing::Test {
protected:
    MirrorRefresh() : hostUnderTest(dataDir.path(), pageDir.path()), store(storage, clock)
    {
        server.respondAt(s::mirrorMetadataPath, {200, metadataFile});
        server.respondAt(s::mirrorPlannerFilePath, {200, plannerFile});
        server.respondAt(s::mirrorGameFilePath, {200, gameFile()});
        // The data in use before the refresh, also stored by the host.
        store.setData(qorvid::data::makeSetData(qorvid::data::loadCompiledInSetData()), now - 1000);
        hostUnderTest.call("save_data", Json{{"data", store.state()->data->document()}});
    }

    // Runs one refresh as the palette does; the notices it showed.
    std::vector<s::Notification> refresh(Limits limits = {}, const std::string& locale = "en_us")
    {
        qorvid::services::NetworkHttpClient http(limits);
        s::SetDataPipeline pipeline(store, hostUnderTest.host->bridge("main"), http, clock, "", server.baseUrl().toStdString(), &work);
        pipeline.setLocale(locale);
        RecordingNotifier notifier;
        s::DataRefresh dataRefresh(pipeline, notifier);
        dataRefresh.onProgressChanged([&] { if (!dataRefresh.progress().empty()) progressSeen.push_back(dataRefresh.progress()); });
        ::testing::internal::CaptureStderr();
        dataRefresh.start();
        EXPECT_TRUE(processEventsUntil([&] { return !dataRefresh.running(); }));
        ::testing::internal::GetCapturedStderr();
        return notifier.shown;
    }

    Json storedCopy() { return hostUnderTest.call("load_data").value()["data"]; }

    ApplicationGuard application;
    QTemporaryDir dataDir, pageDir;
    HostUnderTest hostUnderTest;
    LocalHttpServer server;
    FixedClock clock{now};
    s::MemoryStorage storage;
    s::AppStore store;
    qorvid::services::ThreadPoolWork work;
    std::vector<std::string> progressSeen;
};

TEST_F(MirrorRefresh, BringsTheMirrorsSetConvertedAndNamesIt)
{
    const auto shown = refresh();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].kind, s::Notification::Kind::Success) << shown[1].title;
    EXPECT_EQ(shown[1].title, "Data updated successfully!");
    EXPECT_EQ(shown[1].description, "Set 16 · Lore & Legends · Patch 16.9");

    const Json& document = store.state()->data->document();
    EXPECT_EQ(store.state()->lastUpdate, now);
    EXPECT_EQ(document["version"], "16.9.1+branch.releases-16-9");
    ASSERT_EQ(document["champions"].size(), 1u);
    EXPECT_EQ(document["champions"][0]["teamPlannerCode"], 42);
    EXPECT_EQ(document["champions"][0]["imageUrl"], server.baseUrl().toStdString() + "/game/assets/characters/tft16_lamp/hud/lamp.png");
    EXPECT_TRUE(document["champions"][0]["abilityVariables"].is_object()) << "normalised";
    EXPECT_EQ(document["items"][0]["stats"], Json({{"armor", 20}}));
    EXPECT_EQ(document["augments"][0]["tier"], "gold");
    EXPECT_EQ(storedCopy(), document) << "the host keeps the document in use";

    ASSERT_EQ(server.requests().size(), 3);
    for (const auto& request : server.requests())
        EXPECT_EQ(request.headers.value("user-agent"), QByteArray("Qorvid/") + qorvid::data::build::productVersion.data());
    EXPECT_EQ(server.requests()[2].target, s::mirrorGameFilePath);
    EXPECT_FALSE(progressSeen.empty());
    EXPECT_NE(progressSeen.back().find(" MB"), std::string::npos);
}

QByteArray localeFixture(const std::string& locale)
{
    QFile file(QString::fromStdString(std::string(QORVID_SOURCE_DIR) + "/tests/data/locales/" + locale + ".json"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(MirrorRefresh, BringsTheGameLanguagesFileWithTheEnglishNamesBesideIt)
{
    server.respondAt(QByteArray::fromStdString(s::mirrorGameFilePathOf("ko_kr")), {200, localeFixture("ko_kr")});
    server.respondAt(s::mirrorGameFilePath, {200, localeFixture("en_us")});
    const auto shown = refresh({}, "ko_kr");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].kind, s::Notification::Kind::Success) << shown[1].title << ": " << shown[1].description;

    const Json& document = store.state()->data->document();
    EXPECT_EQ(document["locale"], "ko_kr");
    EXPECT_EQ(document["setName"], "전설과 전승") << "the set's name in the game language";
    EXPECT_EQ(document["champions"][0]["name"], "아리");
    EXPECT_EQ(document["champions"][0]["englishName"], "Ahri");
    EXPECT_EQ(storedCopy(), document) << "the stored set keeps both names";
    EXPECT_EQ(server.targets(), (QList<QByteArray>{s::mirrorMetadataPath, s::mirrorPlannerFilePath, s::mirrorGameFilePath,
                                                   "/cdragon/tft/ko_kr.json"}));

    // Without its English file the refresh fails and keeps the data in use.
    server.respondAt(s::mirrorGameFilePath, {404, "gone"});
    const auto failed = refresh({}, "ko_kr");
    ASSERT_EQ(failed.size(), 2u);
    EXPECT_EQ(failed[1].title, "Update failed: English game data: HTTP 404");
    EXPECT_EQ(store.state()->data->document()["champions"][0]["name"], "아리");
}

struct FailureCase {
    const char* what;
    const char* path;
    LocalHttpServer::Response response;
    Limits limits;
    const char* error;
};

TEST_F(MirrorRefresh, EveryFailureSaysWhyAndKeepsTheOldData)
{
    const std::vector<FailureCase> cases{
        {"game file not found", s::mirrorGameFilePath, {404, "gone"}, {}, "Update failed: game data: HTTP 404"},
        {"planner file not found", s::mirrorPlannerFilePath, {404, "gone"}, {}, "Update failed: team-planner codes: HTTP 404"},
        {"game file not JSON", s::mirrorGameFilePath, {200, "{\"items\": [1,"}, {}, "Update failed: game data: the response is not valid JSON (byte 14)"},
        {"planner file not JSON", s::mirrorPlannerFilePath, {200, "<html>"}, {}, "Update failed: team-planner codes: the response is not valid JSON (byte 1)"},
        {"metadata not JSON", s::mirrorMetadataPath, {200, "v16"}, {}, "Update failed: content metadata: the response is not valid JSON (byte 1)"},
        {"game file over the size bound", s::mirrorGameFilePath, {200, gameFile()}, {std::chrono::seconds(20), 600},
         "Update failed: game data: the response is larger than 600 bytes"},
        {"game file too slow", s::mirrorGameFilePath, {200, gameFile(), std::chrono::milliseconds(3000)}, {std::chrono::milliseconds(300), 1 << 20},
         "Update failed: game data: no complete response within 300 ms"},
        {"no set in the game file", s::mirrorGameFilePath, {200, R"({"items": [], "setData": []})"}, {}, "Update failed: game data: the game file holds no set"},
        {"converted document fails validation", s::mirrorGameFilePath, {200, gameFile("[]")}, {}, "Update failed: Invalid data received from API"},
    };
    const Json before = store.state()->data->document();
    const Json storedBefore = storedCopy();
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        server.respondAt(s::mirrorMetadataPath, {200, metadataFile});
        server.respondAt(s::mirrorPlannerFilePath, {200, plannerFile});
        server.respondAt(s::mirrorGameFilePath, {200, gameFile()});
        server.respondAt(c.path, c.response);
        const auto shown = refresh(c.limits);
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[1].kind, s::Notification::Kind::Error);
        EXPECT_EQ(shown[1].title, c.error);
        EXPECT_EQ(store.state()->data->document(), before);
        EXPECT_EQ(store.state()->lastUpdate, now - 1000);
        EXPECT_EQ(storedCopy(), storedBefore);
    }
}

TEST(MirrorAddress, TheEnvironmentOverridesTheBuildsAddress)
{
    ::unsetenv("QORVID_MIRROR_URL");
    EXPECT_EQ(s::mirrorBaseUrl(), qorvid::data::build::mirrorBaseUrl);
    EXPECT_EQ(s::mirrorBaseUrl(), "https://raw.communitydragon.org/latest");
    ::setenv("QORVID_MIRROR_URL", "http://127.0.0.1:8080/pinned/", 1);
    EXPECT_EQ(s::mirrorBaseUrl(), "http://127.0.0.1:8080/pinned");
    ::setenv("QORVID_MIRROR_URL", "", 1);
    EXPECT_EQ(s::mirrorBaseUrl(), "https://raw.communitydragon.org/latest");
    ::unsetenv("QORVID_MIRROR_URL");
}

} // namespace
