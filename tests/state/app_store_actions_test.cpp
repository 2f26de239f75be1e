// Every AppStore action: its effect on the snapshot and how many changes it makes.
#include "data/record.h"
#include "state/app_store.h"
#include "state/memory_storage.h"
#include "tests/state/case_name.h"
#include "tests/state/fixed_clock.h"

#include <gtest/gtest.h>

#include <functional>

using qorvid::data::Json;
namespace s = qorvid::state;

namespace {

constexpr long long now = 1'765'000'000'000;

struct Change {
    s::AppSnapshotPtr next, previous;
};

// A store over an in-memory storage with a fixed clock, and the changes its listener saw.
struct Fixture {
    s::MemoryStorage storage;
    FixedClock clock{now};
    s::AppStore store{storage, clock, "Linux x86_64"};
    std::vector<Change> changes;
    s::StoreSubscription subscription = store.subscribe(
        [this](const s::AppSnapshotPtr& next, const s::AppSnapshotPtr& previous) { changes.push_back({next, previous}); });
};

std::vector<std::string> ids(const s::RecordsPtr& records)
{
    std::vector<std::string> out;
    for (const s::RecordPtr& record : *records) out.emplace_back(qorvid::data::recordId(*record));
    return out;
}

Json values(const s::RecordsPtr& records)
{
    Json list = Json::array();
    for (const s::RecordPtr& record : *records) list.push_back(*record);
    return list;
}

const Json& taskOf(const s::AppSnapshot& state, std::string_view id)
{
    for (const s::RecordPtr& task : *state.onboardingTasks)
        if (qorvid::data::recordId(*task) == id) return *task;
    throw std::out_of_range(std::string(id));
}

s::RecordPtr favorite(const std::string& id, const std::string& name = "Name", long long time = 1)
{
    return s::recentSearch(id, "champion", name, time);
}

struct ActionCase {
    const char* name;
    std::function<void(s::AppStore&)> arrange; // runs before the listener starts counting
    std::function<void(s::AppStore&)> act;
    std::size_t changes;
    std::function<void(const s::AppSnapshot& before, const s::AppSnapshot& after)> check;
};

void PrintTo(const ActionCase& c, std::ostream* out) { *out << c.name; }

class AppStoreAction : public testing::TestWithParam<ActionCase> {};

TEST_P(AppStoreAction, ChangesWhatItNamesAndNotifiesOncePerChange)
{
    Fixture f;
    if (GetParam().arrange) GetParam().arrange(f.store);
    f.changes.clear();
    const s::AppSnapshotPtr before = f.store.state();
    GetParam().act(f.store);
    ASSERT_EQ(f.changes.size(), GetParam().changes);
    for (std::size_t i = 0; i < f.changes.size(); ++i) {
        EXPECT_EQ(f.changes[i].previous, i == 0 ? before : f.changes[i - 1].next) << "listeners get (new, previous)";
        EXPECT_NE(f.changes[i].next, f.changes[i].previous);
    }
    EXPECT_EQ(f.changes.back().next, f.store.state());
    GetParam().check(*before, *f.store.state());
}

const auto setData = qorvid::data::makeSetData(Json{{"setNumber", 17}, {"setName", "Next"}, {"champions", Json::array()}});

INSTANTIATE_TEST_SUITE_P(
    Actions, AppStoreAction,
    testing::Values(
        ActionCase{"setData with a timestamp", {}, [](s::AppStore& st) { st.setData(setData, 1234); }, 1,
                   [](const s::AppSnapshot&, const s::AppSnapshot& a) {
                       EXPECT_EQ(a.data, setData);
                       EXPECT_EQ(a.lastUpdate, 1234);
                       EXPECT_EQ(a.activeSet, 17);
                   }},
        ActionCase{"setData without a timestamp takes the current time", {},
                   [](s::AppStore& st) { st.setData(setData); }, 1,
                   [](const s::AppSnapshot&, const s::AppSnapshot& a) { EXPECT_EQ(a.lastUpdate, now); }},
        ActionCase{"setVisible", {}, [](s::AppStore& st) { st.setVisible(true); }, 1,
                   [](const s::AppSnapshot&, const s::AppSnapshot& a) { EXPECT_TRUE(a.isVisible); }},
        ActionCase{"setSelectedIndex", {}, [](s::AppStore& st) { st.setSelectedIndex(4); }, 1,
                   [](const s::AppSnapshot&, const s::AppSnapshot& a) { EXPECT_EQ(a.selectedIndex, 4); }},
        ActionCase{"setExpanded and back to none", {}, [](s::AppStore& st) { st.setExpanded("x"); st.setExpanded(std::nullopt); },
                   2, [](const s::AppSnapshot&, const s::AppSnapshot& a) { EXPECT_FALSE(a.expandedId); }},
        ActionCase{"setQuery resets the selected index", [](s::AppStore& st) { st.setSelectedIndex(3); },
                   [](s::AppStore& st) { st.setQuery("ahri"); }, 1,
                   [](const s::AppSnapshot&, const s::AppSnapshot& a) {
                       EXPECT_EQ(a.query, "ahri");
                       EXPECT_EQ(a.selectedIndex, 0);
                   }},
        ActionCase{"setSearchScope leaves the tab alone", {}, [](s::AppStore& st) { st.setSearchScope("artifacts"); }, 1,
                   [](const s::AppSnapshot&, const s::AppSnapshot& a) {
                       EXPECT_EQ(a.searchScope, "artifacts");
                       EXPECT_EQ(a.activeTab, "comps");
                   }},
        ActionCase{"setActiveSubfilter", {}, [](s::AppStore& st) { st.setActiveSubfilter(s::Subfilter::tier("gold")); }, 1,
                   [](const s::AppSnapshot&, const s::AppSnapshot& a) { EXPECT_EQ(a.activeSubfilter, s::Subfilter::tier("gold")); }},
        ActionCase{"setSelectedItem and back to none", {},
                   [](s::AppStore& st) { st.setSelectedItem(s::shareRecord({{"id", "x"}, {"cost", 1}})); st.setSelectedItem(nullptr); },
                   2, [](const s::AppSnapshot&, const s::AppSnapshot& a) { EXPECT_FALSE(a.selectedItem); }},
        ActionCase{"toggleFavorite adds first and completes favorite_item in the same change",
                   [](s::AppStore& st) { st.toggleFavorite(favorite("a")); },
                   [](s::AppStore& st) { st.toggleFavorite(favorite("b")); }, 1,
                   [](const s::AppSnapshot& b, const s::AppSnapshot& a) {
                       EXPECT_EQ(ids(a.favorites), (std::vector<std::string>{"b", "a"}));
                       EXPECT_EQ(taskOf(a, "favorite_item")["completed"], true);
                       EXPECT_EQ(ids(b.favorites), (std::vector<std::string>{"a"})) << "the old list is untouched";
                   }},
        ActionCase{"toggleFavorite removes every entry with the id, whatever the other fields",
                   [](s::AppStore& st) { st.toggleFavorite(favorite("a")); st.toggleFavorite(favorite("b")); },
                   [](s::AppStore& st) { st.toggleFavorite(s::recentSearch("a", "item", "Other", 99)); }, 1,
                   [](const s::AppSnapshot&, const s::AppSnapshot& a) {
                       EXPECT_EQ(ids(a.favorites), (std::vector<std::string>{"b"}));
                       EXPECT_EQ(taskOf(a, "favorite_item")["completed"], true) << "removing does not reopen the task";
                   }},
        ActionCase{"addRecentSearch: an eleventh record drops the oldest",
                   [](s::AppStore& st) {
                       for (int i = 0; i < 10; ++i) st.addRecentSearch(favorite("r" + std::to_string(i)));
                   },
                   [](s::AppStore& st) { st.addRecentSearch(favorite("new")); }, 1,
                   [](const s::AppSnapshot&, const s::AppSnapshot& a) {
                       EXPECT_EQ(ids(a.recentSearches), (std::vector<std::string>{"new", "r9", "r8", "r7", "r6", "r5", "r4",
                                                                                  "r3", "r2", "r1"}));
                   }},
        ActionCase{"addRecentSearch: a record already listed moves to the front with its new fields",
                   [](s::AppStore& st) { st.addRecentSearch(favorite("a", "Old", 1)); st.addRecentSearch(favorite("b")); },
                   [](s::AppStore& st) { st.addRecentSearch(favorite("a", "New", 2)); }, 1,
                   [](const s::AppSnapshot&, const s::AppSnapshot& a) {
                       EXPECT_EQ(ids(a.recentSearches), (std::vector<std::string>{"a", "b"}));
                       EXPECT_EQ((*a.recentSearches->front())["name"], "New");
                       EXPECT_EQ((*a.recentSearches->front())["timestamp"], 2);
                   }},
        ActionCase{"clearRecentSearches", [](s::AppStore& st) { st.addRecentSearch(favorite("a")); },
                   [](s::AppStore& st) { st.clearRecentSearches(); }, 1,
                   [](const s::AppSnapshot&, const s::AppSnapshot& a) { EXPECT_TRUE(a.recentSearches->empty()); }},
        ActionCase{"addCustomComp puts the comp first", [](s::AppStore& st) { st.addCustomComp(s::customComp("custom-1", "One", "01", 1)); },
                   [](s::AppStore& st) { st.addCustomComp(s::customComp("custom-2", "Two", "02", 2)); }, 1,
                   [](const s::AppSnapshot&, const s::AppSnapshot& a) {
                       EXPECT_EQ(ids(a.customComps), (std::vector<std::string>{"custom-2", "custom-1"}));
                   }},
        ActionCase{"removeCustomComp removes every comp with the id",
                   [](s::AppStore& st) {
                       st.addCustomComp(s::customComp("custom-1", "One", "01", 1));
                       st.addCustomComp(s::customComp("custom-2", "Two", "02", 2));
                   },
                   [](s::AppStore& st) { st.removeCustomComp("custom-1"); }, 1,
                   [](const s::AppSnapshot&, const s::AppSnapshot& a) { EXPECT_EQ(ids(a.customComps), (std::vector<std::string>{"custom-2"})); }},
        ActionCase{"renameCustomComp changes only the name",
                   [](s::AppStore& st) {
                       st.addCustomComp(s::customComp("custom-1", "One", "01", 1));
                       st.addCustomComp(s::customComp("custom-2", "Two", "02", 2));
                   },
                   [](s::AppStore& st) { st.renameCustomComp("custom-1", "Renamed"); }, 1,
                   [](const s::AppSnapshot&, const s::AppSnapshot& a) {
                       EXPECT_EQ(*a.customComps->back(),
                                 Json::parse(R"({"id":"custom-1","name":"Renamed","teamCode":"01","timestamp":1})"));
                       EXPECT_EQ(ids(a.customComps), (std::vector<std::string>{"custom-2", "custom-1"}));
                   }},
        ActionCase{"completeOnboardingTask marks one task", {}, [](s::AppStore& st) { st.completeOnboardingTask("use_tabs"); }, 1,
                   [](const s::AppSnapshot& b, const s::AppSnapshot& a) {
                       for (std::size_t i = 0; i < a.onboardingTasks->size(); ++i) {
                           const Json& task = *(*a.onboardingTasks)[i];
                           EXPECT_EQ(task["completed"], task["id"] == "use_tabs");
                           EXPECT_EQ(task["dismissed"], false);
                           EXPECT_EQ(task["label"], (*(*b.onboardingTasks)[i])["label"]);
                       }
                   }},
        ActionCase{"completeOnboardingTask with an unknown id changes nothing", {},
                   [](s::AppStore& st) { st.completeOnboardingTask("no_such_task"); }, 1,
                   [](const s::AppSnapshot& b, const s::AppSnapshot& a) { EXPECT_EQ(a.onboardingTasks, b.onboardingTasks); }},
        ActionCase{"dismissOnboardingTask", {}, [](s::AppStore& st) { st.dismissOnboardingTask("copy_loadout"); }, 1,
                   [](const s::AppSnapshot&, const s::AppSnapshot& a) {
                       EXPECT_EQ(taskOf(a, "copy_loadout")["dismissed"], true);
                       EXPECT_EQ(taskOf(a, "copy_loadout")["completed"], false);
                   }},
        ActionCase{"resetOnboarding brings back the defaults and the celebration",
                   [](s::AppStore& st) {
                       st.completeOnboardingTask("use_tabs");
                       st.dismissOnboardingTask("search_any");
                       st.setOnboardingCelebrationShown();
                   },
                   [](s::AppStore& st) { st.resetOnboarding(); }, 1,
                   [](const s::AppSnapshot&, const s::AppSnapshot& a) {
                       EXPECT_EQ(values(a.onboardingTasks), values(s::defaultOnboardingTasks("Linux x86_64")));
                       EXPECT_FALSE(a.onboardingCelebrationShown);
                   }},
        ActionCase{"setOnboardingCelebrationShown", {}, [](s::AppStore& st) { st.setOnboardingCelebrationShown(); }, 1,
                   [](const s::AppSnapshot&, const s::AppSnapshot& a) { EXPECT_TRUE(a.onboardingCelebrationShown); }},
        ActionCase{"setActiveTab: the tab, then its scope, in two changes", {},
                   [](s::AppStore& st) { st.setActiveTab("items"); }, 2,
                   [](const s::AppSnapshot&, const s::AppSnapshot& a) {
                       EXPECT_EQ(a.activeTab, "items");
                       EXPECT_EQ(a.searchScope, "items");
                   }},
        ActionCase{"setActiveTab with an id that is no tab leaves the scope", [](s::AppStore& st) { st.setSearchScope("traits"); },
                   [](s::AppStore& st) { st.setActiveTab("nowhere"); }, 1,
                   [](const s::AppSnapshot&, const s::AppSnapshot& a) {
                       EXPECT_EQ(a.activeTab, "nowhere");
                       EXPECT_EQ(a.searchScope, "traits");
                   }}),
    [](const testing::TestParamInfo<ActionCase>& info) { return caseName(info.param.name); });

TEST(AppStore, SetActiveTabMakesTwoSuccessiveChanges)
{
    Fixture f;
    f.store.setActiveTab("augments");
    ASSERT_EQ(f.changes.size(), 2u);
    EXPECT_EQ(f.changes[0].next->activeTab, "augments");
    EXPECT_EQ(f.changes[0].next->searchScope, "all") << "the first change sets only the tab";
    EXPECT_EQ(f.changes[1].next->searchScope, "augments");
}

struct CycleCase {
    const char* from;
    s::TabDirection direction;
    const char* to;
};

class CycleTab : public testing::TestWithParam<CycleCase> {};

TEST_P(CycleTab, StepsThroughTheTabsWrappingAtBothEnds)
{
    Fixture f;
    f.store.setActiveTab(GetParam().from);
    f.changes.clear();
    f.store.cycleTab(GetParam().direction);
    ASSERT_EQ(f.changes.size(), 1u) << "tab and scope change together";
    EXPECT_EQ(f.store.state()->activeTab, GetParam().to);
    EXPECT_EQ(f.store.state()->searchScope, GetParam().to) << "a tab's scope equals its id";
}

INSTANTIATE_TEST_SUITE_P(Cases, CycleTab,
                         testing::Values(CycleCase{"comps", s::TabDirection::forward, "champions"},
                                         CycleCase{"traits", s::TabDirection::backward, "augments"},
                                         CycleCase{"gameinfo", s::TabDirection::forward, "comps"},
                                         CycleCase{"comps", s::TabDirection::backward, "gameinfo"},
                                         CycleCase{"unknown", s::TabDirection::forward, "comps"},
                                         CycleCase{"unknown", s::TabDirection::backward, "resources"}));

TEST(AppStore, StartsWithTheDefaults)
{
    Fixture f;
    const s::AppSnapshot& state = *f.store.state();
    EXPECT_FALSE(state.data);
    EXPECT_EQ(state.lastUpdate, 0);
    EXPECT_EQ(state.activeSet, 16);
    EXPECT_EQ(state.query, "");
    EXPECT_EQ(state.searchScope, "all");
    EXPECT_EQ(state.activeTab, "comps");
    EXPECT_FALSE(state.activeSubfilter);
    EXPECT_FALSE(state.selectedItem);
    EXPECT_TRUE(state.favorites->empty());
    EXPECT_TRUE(state.recentSearches->empty());
    EXPECT_TRUE(state.customComps->empty());
    EXPECT_EQ(ids(state.onboardingTasks), (std::vector<std::string>{"toggle_qorvid", "search_any", "favorite_item",
                                                                     "use_actions", "copy_loadout", "use_tabs"}));
    EXPECT_FALSE(state.onboardingCelebrationShown);
}

TEST(AppStore, AnActionSharesTheListsItDoesNotChange)
{
    Fixture f;
    f.store.toggleFavorite(favorite("a"));
    const s::AppSnapshotPtr before = f.store.state();
    f.store.addRecentSearch(favorite("b"));
    const s::AppSnapshotPtr after = f.store.state();
    EXPECT_NE(after->recentSearches, before->recentSearches);
    EXPECT_EQ(after->favorites, before->favorites);
    EXPECT_EQ(after->onboardingTasks, before->onboardingTasks);
    EXPECT_TRUE(before->recentSearches->empty()) << "a published snapshot never changes";
}

TEST(AppStore, ACancelledSubscriptionHearsNothingMore)
{
    Fixture f;
    int calls = 0;
    {
        const s::StoreSubscription subscription = f.store.subscribe([&](const auto&, const auto&) { ++calls; });
        f.store.setQuery("a");
    }
    f.store.setQuery("ab");
    EXPECT_EQ(calls, 1);
}

struct LabelCase {
    const char* platform;
    const char* toggleLabel;
};

class OnboardingLabels : public testing::TestWithParam<LabelCase> {};

TEST_P(OnboardingLabels, FillInThePlatformsModifierKey)
{
    s::MemoryStorage storage;
    const FixedClock clock(now);
    const s::AppStore store(storage, clock, GetParam().platform);
    EXPECT_EQ(taskOf(*store.state(), "toggle_qorvid")["label"], GetParam().toggleLabel);
}

INSTANTIATE_TEST_SUITE_P(Cases, OnboardingLabels,
                         testing::Values(LabelCase{"MacIntel", "Toggle Qorvid with ⌘+Shift+I"},
                                         LabelCase{"macOS", "Toggle Qorvid with ⌘+Shift+I"},
                                         LabelCase{"Win32", "Toggle Qorvid with Ctrl+Shift+I"},
                                         LabelCase{"Linux x86_64", "Toggle Qorvid with Ctrl+Shift+I"}));

TEST(OnboardingTasks, DefaultsCarryTheirLabelsAndIconsInOrder)
{
    const Json expected = Json::parse(R"([
        {"id":"toggle_qorvid","label":"Toggle Qorvid with Ctrl+Shift+I","icon":"Zap","completed":false,"dismissed":false},
        {"id":"search_any","label":"Search for an item, champion or augment","icon":"Search","completed":false,"dismissed":false},
        {"id":"favorite_item","label":"Favorite something using Ctrl+F","icon":"Star","completed":false,"dismissed":false},
        {"id":"use_actions","label":"Select a result and use Ctrl+K to open actions","icon":"List","completed":false,"dismissed":false},
        {"id":"copy_loadout","label":"Search for a comp and copy a team code","icon":"Copy","completed":false,"dismissed":false},
        {"id":"use_tabs","label":"Navigate with Tab or Ctrl+1-7","icon":"Layers","completed":false,"dismissed":false}])");
    EXPECT_EQ(values(s::defaultOnboardingTasks("Win32")).dump(), expected.dump()) << "field order included";
}

} // namespace
