// The AppStore in the local storage: what is written after a change, what is restored at creation,
// the migration of older versions, and the failure rules.
#include "data/record.h"
#include "state/app_store.h"
#include "state/app_store_migration.h"
#include "state/memory_storage.h"
#include "tests/state/case_name.h"
#include "tests/state/console_capture.h"
#include "tests/state/fixed_clock.h"

#include <gtest/gtest.h>

#include <functional>

using qorvid::data::Json;
namespace s = qorvid::state;

namespace {

const FixedClock clock{1'765'000'000'000};
constexpr const char* key = "qorvid-storage";

std::optional<std::string> stored(const s::MemoryStorage& storage) { return storage.get(key).value(); }

std::vector<std::string> keysOf(const Json& object)
{
    std::vector<std::string> keys;
    for (const auto& [name, value] : object.items()) keys.push_back(name);
    return keys;
}

Json taskList(const s::RecordsPtr& tasks)
{
    Json list = Json::array();
    for (const s::RecordPtr& task : *tasks) list.push_back(*task);
    return list;
}

TEST(AppStorePersistence, WritesThePersistedFieldsInTheirOrderAfterEveryChange)
{
    s::MemoryStorage storage;
    s::AppStore store(storage, clock, "Win32");
    EXPECT_FALSE(stored(storage)) << "nothing is written until the first change";
    store.toggleFavorite(s::recentSearch("tft16_ahri", "champion", "Ahri", 5));
    store.setQuery("ah");
    store.setSearchScope("champions");
    store.setActiveSubfilter(s::Subfilter::cost(3));
    store.setSelectedItem(s::shareRecord({{"id", "x"}}));
    const Json written = Json::parse(stored(storage).value());
    EXPECT_EQ(keysOf(written), (std::vector<std::string>{"state", "version"}));
    EXPECT_EQ(written["version"], 3);
    EXPECT_EQ(keysOf(written["state"]), (std::vector<std::string>{"favorites", "recentSearches", "customComps",
                                                                   "onboardingTasks", "onboardingCelebrationShown",
                                                                   "activeTab"}))
        << "query, scope, subfilter and selection are never stored";
    EXPECT_EQ(written["state"]["favorites"].dump(),
              R"([{"id":"tft16_ahri","type":"champion","name":"Ahri","timestamp":5}])");
    EXPECT_EQ(written["state"]["onboardingTasks"], taskList(store.state()->onboardingTasks));
    EXPECT_EQ(written["state"]["activeTab"], "comps");
}

TEST(AppStorePersistence, TypingWritesTheUnchangedFieldsOnceMore)
{
    s::MemoryStorage storage;
    s::AppStore store(storage, clock);
    store.setQuery("a");
    const std::string first = stored(storage).value();
    storage.clear();
    store.setQuery("ab");
    EXPECT_EQ(stored(storage), first);
}

TEST(AppStorePersistence, ClearingTheStorageLeavesTheStateAndTheNextChangeWritesAgain)
{
    s::MemoryStorage storage;
    s::AppStore store(storage, clock);
    store.addCustomComp(s::customComp("custom-1", "One", "01", 1));
    storage.clear();
    EXPECT_EQ(store.state()->customComps->size(), 1u);
    EXPECT_FALSE(stored(storage));
    store.setVisible(true);
    EXPECT_EQ(Json::parse(stored(storage).value())["state"]["customComps"].size(), 1u);
}

TEST(AppStorePersistence, ARestoredStoreHoldsWhatThePreviousOneWrote)
{
    s::MemoryStorage storage;
    {
        s::AppStore store(storage, clock);
        store.toggleFavorite(s::recentSearch("a", "item", "A", 1));
        store.addRecentSearch(s::recentSearch("b", "trait", "B", 2));
        store.addCustomComp(s::customComp("custom-3", "C", "03", 3));
        store.completeOnboardingTask("use_tabs");
        store.setOnboardingCelebrationShown();
        store.setActiveTab("traits");
        store.setQuery("zed");
    }
    const s::AppStore store(storage, clock);
    const s::AppSnapshot& state = *store.state();
    EXPECT_EQ(state.favorites->size(), 1u);
    EXPECT_EQ((*state.recentSearches->front())["name"], "B");
    EXPECT_EQ((*state.customComps->front())["teamCode"], "03");
    EXPECT_TRUE(state.onboardingCelebrationShown);
    EXPECT_EQ(state.activeTab, "traits");
    EXPECT_EQ(state.query, "") << "every start begins with an empty query";
    EXPECT_EQ(state.searchScope, "all") << "in scope all, whatever the stored tab";
}

// What the store holds after being created over a stored value.
struct RestoreCase {
    const char* name;
    std::optional<std::string> storedText;
    std::function<void(const s::AppSnapshot&)> check;
    bool writtenBack; // the stored value was replaced at creation
    bool keptAside = false; // a copy of the stored value was kept aside before the defaults stood
};

void PrintTo(const RestoreCase& c, std::ostream* out) { *out << c.name; }

class AppStoreRestore : public testing::TestWithParam<RestoreCase> {};

TEST_P(AppStoreRestore, MergesTheStoredStateIntoTheDefaults)
{
    s::MemoryStorage storage;
    if (GetParam().storedText) storage.set(key, *GetParam().storedText);
    const ConsoleCapture console;
    const s::AppStore store(storage, clock, "Win32");
    GetParam().check(*store.state());
    const auto after = stored(storage);
    if (GetParam().writtenBack) {
        ASSERT_TRUE(after);
        const Json written = Json::parse(*after);
        EXPECT_EQ(written["version"], 3);
        EXPECT_EQ(written["state"]["onboardingTasks"], taskList(store.state()->onboardingTasks));
    } else {
        EXPECT_EQ(after, GetParam().storedText) << "left as it was";
    }
    const auto aside = storage.get(key + std::string(s::MemoryStorage::keptAsideSuffix)).value();
    EXPECT_EQ(aside, GetParam().keptAside ? GetParam().storedText : std::nullopt);
    EXPECT_EQ(console.text(), "") << "restoring never complains";
}

const s::RecordsPtr defaults = s::defaultOnboardingTasks("Win32");

bool tasksAreDefaults(const s::AppSnapshot& state) { return taskList(state.onboardingTasks) == taskList(defaults); }

Json taskFlags(const s::AppSnapshot& state)
{
    Json flags = Json::array();
    for (const s::RecordPtr& task : *state.onboardingTasks)
        flags.push_back({(*task)["id"], (*task)["completed"], (*task)["dismissed"]});
    return flags;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AppStoreRestore,
    testing::Values(
        RestoreCase{"nothing stored", std::nullopt, [](const s::AppSnapshot& st) { EXPECT_TRUE(tasksAreDefaults(st)); }, false},
        RestoreCase{"unparseable text", "{not json", [](const s::AppSnapshot& st) { EXPECT_TRUE(tasksAreDefaults(st)); }, false, true},
        RestoreCase{"a value cut short", R"({"state":{"favorites":[{"id":"a","type":"item")",
                    [](const s::AppSnapshot& st) { EXPECT_TRUE(st.favorites->empty()); }, false, true},
        RestoreCase{"JSON that is not an object", "[1,2]",
                    [](const s::AppSnapshot& st) { EXPECT_TRUE(st.favorites->empty()); }, false, true},
        RestoreCase{"a number", "42", [](const s::AppSnapshot& st) { EXPECT_TRUE(tasksAreDefaults(st)); }, false, true},
        RestoreCase{"a state that is not an object", R"({"state":[{"favorites":[]}],"version":3})",
                    [](const s::AppSnapshot& st) { EXPECT_TRUE(tasksAreDefaults(st)); }, false, true},
        RestoreCase{"comps with a code or a name longer than any real one are left out",
                    [] {
                        std::string pasted = "02";
                        for (int i = 0; i < 10900; ++i) pasted += "359";
                        const Json comps = Json::array({
                            {{"id", "custom-1"}, {"name", "Long code"}, {"teamCode", pasted + "TFTSet16"}},
                            {{"id", "custom-2"}, {"name", std::string(200000, 'n')}, {"teamCode", "02359TFTSet16"}},
                            {{"id", "custom-3"}, {"name", std::string(s::maxRecordNameLength, 'n')},
                             {"teamCode", "02" + std::string(30, '1') + "TFTSet100"}},
                        });
                        return Json{{"state", {{"customComps", comps}}}, {"version", 3}}.dump();
                    }(),
                    [](const s::AppSnapshot& st) {
                        ASSERT_EQ(st.customComps->size(), 1u);
                        EXPECT_EQ((*st.customComps->front())["id"], "custom-3") << "the longest real code and name";
                    },
                    false, true},
        RestoreCase{"version 3 is used as stored, task labels included",
                    R"({"state":{"onboardingTasks":[{"id":"toggle_qorvid","label":"Old words","icon":"Zap","completed":true,"dismissed":false}],"activeTab":"items"},"version":3})",
                    [](const s::AppSnapshot& st) {
                        ASSERT_EQ(st.onboardingTasks->size(), 1u);
                        EXPECT_EQ((*st.onboardingTasks->front())["label"], "Old words");
                        EXPECT_EQ(st.activeTab, "items");
                    },
                    false},
        RestoreCase{"a nesting deeper than any real state is unparseable",
                    R"({"state":{"favorites":)" + std::string(100000, '[') + std::string(100000, ']') + R"(},"version":3})",
                    [](const s::AppSnapshot& st) { EXPECT_TRUE(st.favorites->empty()); }, false, true},
        RestoreCase{"more recent searches than the store keeps: the newest are kept",
                    [] {
                        Json recent = Json::array();
                        for (int i = 0; i < 50; ++i)
                            recent.push_back({{"id", std::to_string(i)}, {"type", "item"}, {"name", "N"}, {"timestamp", i}});
                        return Json{{"state", {{"recentSearches", recent}}}, {"version", 3}}.dump();
                    }(),
                    [](const s::AppSnapshot& st) {
                        ASSERT_EQ(st.recentSearches->size(), s::maxRecentSearches);
                        EXPECT_EQ((*st.recentSearches->front())["id"], "0");
                        EXPECT_EQ((*st.recentSearches->back())["id"], std::to_string(s::maxRecentSearches - 1));
                    },
                    false},
        RestoreCase{"a stored list replaces the default whole; absent fields keep their defaults",
                    R"({"state":{"favorites":[{"id":"a","type":"item","name":"A","timestamp":1},{"id":"b","type":"item","name":"B","timestamp":2}]},"version":3})",
                    [](const s::AppSnapshot& st) {
                        EXPECT_EQ(st.favorites->size(), 2u);
                        EXPECT_TRUE(st.customComps->empty());
                        EXPECT_TRUE(tasksAreDefaults(st));
                        EXPECT_EQ(st.activeTab, "comps");
                    },
                    false},
        RestoreCase{"fields of the wrong type keep their defaults",
                    R"({"state":{"favorites":"a","activeTab":7,"onboardingCelebrationShown":"yes","customComps":[5,{"id":"custom-1"}]},"version":3})",
                    [](const s::AppSnapshot& st) {
                        EXPECT_TRUE(st.favorites->empty());
                        EXPECT_EQ(st.activeTab, "comps");
                        EXPECT_FALSE(st.onboardingCelebrationShown);
                        EXPECT_EQ(st.customComps->size(), 1u) << "entries that are not records are dropped";
                    },
                    false, true},
        RestoreCase{"a version that is not a number is used unchanged",
                    R"({"state":{"onboardingTasks":[],"activeTab":"traits"},"version":"2"})",
                    [](const s::AppSnapshot& st) {
                        EXPECT_TRUE(st.onboardingTasks->empty());
                        EXPECT_EQ(st.activeTab, "traits");
                    },
                    false},
        RestoreCase{"no version is used unchanged", R"({"state":{"onboardingTasks":[]}})",
                    [](const s::AppSnapshot& st) { EXPECT_TRUE(st.onboardingTasks->empty()); }, false},
        RestoreCase{"version 2: search_champ completed ahead of search_item gives search_any completed",
                    R"({"state":{"onboardingTasks":[{"id":"search_champ","completed":true},{"id":"search_item","completed":false}],"activeTab":"items"},"version":2})",
                    [](const s::AppSnapshot& st) {
                        EXPECT_EQ(taskFlags(st), Json::parse(R"([["toggle_qorvid",false,false],["search_any",true,false],
                            ["favorite_item",false,false],["use_actions",false,false],["copy_loadout",false,false],
                            ["use_tabs",false,false]])"));
                        EXPECT_EQ(st.activeTab, "items") << "other fields pass through";
                    },
                    true},
        RestoreCase{"version 2: the opposite stored order gives search_any not completed",
                    R"({"state":{"onboardingTasks":[{"id":"search_item","completed":false},{"id":"search_champ","completed":true}]},"version":2})",
                    [](const s::AppSnapshot& st) { EXPECT_EQ(taskFlags(st)[1], Json::parse(R"(["search_any",false,false])")); },
                    true},
        RestoreCase{"version 4 passes through the migration unchanged and is written back as 3",
                    R"({"state":{"onboardingTasks":[{"id":"future","label":"L","icon":"I","completed":true,"dismissed":true}]},"version":4})",
                    [](const s::AppSnapshot& st) {
                        ASSERT_EQ(st.onboardingTasks->size(), 1u);
                        EXPECT_EQ((*st.onboardingTasks->front())["id"], "future");
                    },
                    true},
        RestoreCase{"version 0 without a task list gets the six defaults",
                    R"({"state":{"favorites":[{"id":"a","type":"item","name":"A","timestamp":1}]},"version":0})",
                    [](const s::AppSnapshot& st) {
                        EXPECT_TRUE(tasksAreDefaults(st));
                        EXPECT_EQ(st.favorites->size(), 1u);
                    },
                    true}),
    [](const testing::TestParamInfo<RestoreCase>& info) { return caseName(info.param.name); });

// The migration on its own: stored tasks in, current tasks out.
struct MigrationCase {
    const char* name;
    double version;
    const char* storedState;
    const char* expectedFlags; // [[id, completed, dismissed], …] of the result's tasks
};

void PrintTo(const MigrationCase& c, std::ostream* out) { *out << c.name; }

class AppStateMigration : public testing::TestWithParam<MigrationCase> {};

TEST_P(AppStateMigration, RebuildsTheTasksFromTheDefaults)
{
    const Json migrated = s::migrateAppState(Json::parse(GetParam().storedState), GetParam().version, *defaults);
    Json flags = Json::array();
    for (const Json& task : migrated["onboardingTasks"]) {
        flags.push_back({task["id"], task["completed"], task["dismissed"]});
        EXPECT_EQ(std::vector<std::string>(keysOf(task)),
                  (std::vector<std::string>{"id", "label", "icon", "completed", "dismissed"}));
    }
    EXPECT_EQ(flags, Json::parse(GetParam().expectedFlags));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AppStateMigration,
    testing::Values(
        MigrationCase{"renamed tasks take the first stored match", 2,
                      R"({"onboardingTasks":[{"id":"search_item","completed":true,"dismissed":true},{"id":"search_any","completed":false}]})",
                      R"([["toggle_qorvid",false,false],["search_any",true,true],["favorite_item",false,false],
                          ["use_actions",false,false],["copy_loadout",false,false],["use_tabs",false,false]])"},
        MigrationCase{"unknown stored tasks are dropped and missing flags are false", 1,
                      R"({"onboardingTasks":[{"id":"old_task","completed":true},{"id":"use_tabs","dismissed":true},{"id":"copy_loadout"}]})",
                      R"([["toggle_qorvid",false,false],["search_any",false,false],["favorite_item",false,false],
                          ["use_actions",false,false],["copy_loadout",false,false],["use_tabs",false,true]])"},
        MigrationCase{"flags that are not true are false", 2,
                      R"({"onboardingTasks":[{"id":"toggle_qorvid","completed":"yes","dismissed":1}]})",
                      R"([["toggle_qorvid",false,false],["search_any",false,false],["favorite_item",false,false],
                          ["use_actions",false,false],["copy_loadout",false,false],["use_tabs",false,false]])"},
        MigrationCase{"a stored list in another order comes out in default order", 2,
                      R"({"onboardingTasks":[{"id":"use_tabs","completed":true},{"id":"toggle_qorvid","completed":true}]})",
                      R"([["toggle_qorvid",true,false],["search_any",false,false],["favorite_item",false,false],
                          ["use_actions",false,false],["copy_loadout",false,false],["use_tabs",true,false]])"}),
    [](const testing::TestParamInfo<MigrationCase>& info) { return caseName(info.param.name); });

TEST(AppStateMigration, LeavesOtherFieldsAndNewerVersionsAlone)
{
    const Json state = Json::parse(R"({"favorites":[{"id":"a"}],"onboardingTasks":[{"id":"x"}],"activeTab":"items"})");
    const Json migrated = s::migrateAppState(state, 2, *defaults);
    EXPECT_EQ(keysOf(migrated), keysOf(state)) << "the task list keeps its place";
    EXPECT_EQ(migrated["favorites"], state["favorites"]);
    EXPECT_EQ(migrated["activeTab"], "items");
    EXPECT_EQ(s::migrateAppState(state, 3, *defaults), state);
    EXPECT_EQ(s::migrateAppState(state, 7, *defaults), state);
}

} // namespace
