// The home view's decisions without a window: the first-use checklist's derived counts and display,
// the celebration's trigger on the real store, the category browser's resolution of favorites and
// recent searches against the compiled-in set data, and the confetti's schedule.

#include "palette/home/category_browser.h"
#include "palette/home/confetti.h"
#include "palette/home/onboarding_checklist.h"
#include "palette/home/onboarding_checklist_model.h"

#include "data/record.h"
#include "state/app_store.h"
#include "state/memory_storage.h"
#include "state/onboarding_tasks.h"

#include "tests/palette/palette_test_support.h"
#include "tests/state/case_name.h"
#include "tests/state/fixed_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace p = qorvid::palette;
namespace s = qorvid::state;
using qorvid::data::Json;

namespace {

// The fixed clock and the setData calls in this file get this same value, so the time the store is
// given does not change from run to run.
constexpr long long now = 1'765'000'000'000;

// ---- the checklist's derivations ------------------------------------------------------------------------

// Six tasks written as six letters: o open, c completed, d dismissed, x completed and dismissed.
s::Records tasksOf(std::string_view flags)
{
    // The string's length sets how many tasks there are, so "occoo" gives five. A letter other
    // than c, d or x leaves its task open.
    s::Records tasks;
    // Ids and titles count from 0. The task at index 2 gets an icon name unlike the others, so a
    // test can tell that a line kept its own task's icon.
    for (std::size_t i = 0; i < flags.size(); ++i)
        tasks.push_back(s::onboardingTask("task" + std::to_string(i), "Task " + std::to_string(i), i == 2 ? "NoSuchIcon" : "Zap",
                                          flags[i] == 'c' || flags[i] == 'x', flags[i] == 'd' || flags[i] == 'x'));
    return tasks;
}

// One row of the checklist table. The flags go through tasksOf and summarizeChecklist, while
// celebrating is handed straight to checklistDisplay, so the table can pair a celebration with a
// list that has nothing left to show.
struct DerivationCase {
    const char* what;
    std::string flags;
    bool celebrating;
    std::string counts; // done/visible
    // Done over visible tasks as a fraction from 0 to 1: 2 of 5 is 0.4. With nothing visible it is
    // 0.0, not the result of dividing by zero.
    double progress;
    // False for 0/0: at least one visible task has to be left before the list counts as finished.
    bool allDone;
    p::ChecklistDisplay display;
};

class ChecklistDerivations : public testing::TestWithParam<DerivationCase> {};

TEST_P(ChecklistDerivations, CountVisibleTasksAndChooseTheCard)
{
    const DerivationCase& c = GetParam();
    const p::ChecklistSummary summary = p::summarizeChecklist(tasksOf(c.flags));
    // Both counts are compared as one string, so a failure prints them together, such as "1/5"
    // against "2/5".
    EXPECT_EQ(std::to_string(summary.doneCount()) + "/" + std::to_string(summary.visibleCount()), c.counts);
    EXPECT_DOUBLE_EQ(summary.progress(), c.progress);
    EXPECT_EQ(summary.allDone(), c.allDone);
    // The display needs the flag as well as the summary: "cccccc" gives Nothing without it and
    // Celebration with it, while "dddddd" gives Nothing either way.
    EXPECT_EQ(p::checklistDisplay(summary, c.celebrating), c.display);
}

using D = p::ChecklistDisplay;
// A dismissed task leaves both sides of the count. In "ccdooo" index 2 drops out, leaving five
// visible with two done; in "xooooo" the completed first task is dismissed too, so the result is
// 0/5 and not 1/6. gtest takes only letters, digits and underscores in these names and needs them
// unique in the suite, so no two descriptions may come out of caseName alike.
INSTANTIATE_TEST_SUITE_P(Cases, ChecklistDerivations,
    testing::Values(
        DerivationCase{"fresh: nothing done", "oooooo", false, "0/6", 0.0, false, D::Checklist},
        DerivationCase{"two completed and a third dismissed: 2 of 5, 40 percent", "ccdooo", false, "2/5", 0.4, false,
                       D::Checklist},
        DerivationCase{"a completed task that is dismissed counts nowhere", "xooooo", false, "0/5", 0.0, false,
                       D::Checklist},
        DerivationCase{"all visible completed: no card", "cccccc", false, "6/6", 1.0, true, D::Nothing},
        DerivationCase{"the last open task dismissed: all done with visible tasks left", "cccccd", false, "5/5", 1.0,
                       true, D::Nothing},
        DerivationCase{"all dismissed: nothing, and not all done", "dddddd", false, "0/0", 0.0, false, D::Nothing},
        DerivationCase{"all dismissed while celebrating still shows nothing", "dddddd", true, "0/0", 0.0, false,
                       D::Nothing},
        DerivationCase{"celebrating: the celebration card", "cccccc", true, "6/6", 1.0, true, D::Celebration}),
    [](const auto& info) { return caseName(info.param.what); });

// In "occoo" tasks 0, 3 and 4 are open and 1 and 2 are done, so open[1] has to be task3 and
// done[1] task2 if both lists keep the stored order.
TEST(ChecklistLines, KeepListOrderAndTheStoredLabelsAndIcons)
{
    const p::ChecklistSummary summary = p::summarizeChecklist(tasksOf("occoo"));
    // An ASSERT, because the lines below index into open and must not run on a shorter list.
    ASSERT_EQ(summary.open.size(), 3u);
    EXPECT_EQ(summary.open[0], (p::ChecklistLine{"task0", "Task 0", "Zap"}));
    EXPECT_EQ(summary.open[1].id, "task3");
    // The unknown icon name passes through the summary unchanged; choosing a fallback is left to
    // the view.
    EXPECT_EQ(summary.done[1], (p::ChecklistLine{"task2", "Task 2", "NoSuchIcon"})) << "the view draws a circle";
}

// ---- the celebration on the real store ---------------------------------------------------------------------

struct ManualScheduler final : s::Scheduler {
    // The delay still to go in milliseconds, with its task. Delays count from the last run, not
    // from a clock, so run has to lower the ones it keeps.
    std::vector<std::pair<int, std::function<void()>>> pending;
    // Only queues. Even a task with delay 0 waits until the test calls run, which lets the test
    // decide what happens between two steps.
    void after(int ms, std::function<void()> task) override { pending.emplace_back(ms, std::move(task)); }
    // Runs the tasks due within `ms` (in order of their delay), keeping the later ones.
    void run(int ms)
    {
        // The stable sort keeps tasks of equal delay in the order they were queued.
        std::stable_sort(pending.begin(), pending.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        // The list is moved out before a task is called, because a task may call after() and so
        // grow pending, which would break a loop running over it. What a task queues this way
        // waits for the next run, even with delay 0.
        auto tasks = std::move(pending);
        // A moved-from vector may hold anything, so it is emptied before new and remaining tasks
        // go in.
        pending.clear();
        for (auto& [delay, task] : tasks) {
            // A task of 3500 ms survives run(0) with 3500 still to go and is called by a following
            // run(3500); after run(1000) it would be kept with 2500.
            if (delay <= ms)
                task();
            else
                pending.emplace_back(delay - ms, std::move(task));
        }
    }
};

// A step of a scenario on the store, then what the card shows and how many confetti plays were asked for.
enum class Step { CompleteAll, CompleteAllButLast, CompleteLast, DismissLast, DismissAll, OpenDetail, CloseDetail,
                  Type, ClearQuery, ScopeSystem, ScopeAll, Wait3500, Restart };

// One scenario: the steps are applied in order to a new store and model, and the three
// expectations are checked once, after the last step.
struct TriggerCase {
    const char* what;
    std::vector<Step> steps;
    std::string display; // after the last step
    // Counted across a Restart as well, so a replay by the second model would raise it to 2.
    int confetti;        // plays asked for in all
    // Follows the playing, not the completing: a list finished in a detail view leaves it false
    // until the home view is back.
    bool flagStored;     // onboardingCelebrationShown, as the storage holds it
};

class CelebrationTrigger : public testing::TestWithParam<TriggerCase> {};

TEST_P(CelebrationTrigger, PlaysOnceWhenTheCardShowsAllDone)
{
    // Storage, clock and scheduler are declared before the store and the model that refer to them,
    // so they outlive both. The storage also survives a Restart, which is how the second store can
    // know of the first celebration.
    s::MemoryStorage storage;
    FixedClock clock{now};
    ManualScheduler scheduler;
    // Held by pointer, like the model, so that Restart can replace it in the middle of a scenario.
    auto store = std::make_unique<s::AppStore>(storage, clock, "Linux x86_64");
    store->setData(palette_test::compiledInData(), now);
    auto model = std::make_unique<p::OnboardingChecklistModel>(p::OnboardingChecklistModel::Services{*store, scheduler});
    int confetti = 0;
    // The connection belongs to the model object that exists at the time of the call and ends with
    // it. The counter lives outside, so calling this again for a new model goes on from the old
    // count.
    const auto count = [&] { QObject::connect(model.get(), &p::OnboardingChecklistModel::confettiRequested, [&] { ++confetti; }); };
    count();

    // Returns the ids as strings of their own, in list order, so the steps can change the store's
    // tasks while they loop over them, and ids.back() is the last task of the list.
    const auto taskIds = [&] {
        std::vector<std::string> ids;
        for (const s::RecordPtr& task : *store->state()->onboardingTasks) ids.emplace_back(qorvid::data::recordId(*task));
        return ids;
    };
    for (const Step step : GetParam().steps) {
        // Read anew for each step, because a Restart puts another store in place.
        const std::vector<std::string> ids = taskIds();
        switch (step) {
        case Step::CompleteAll: for (const auto& id : ids) store->completeOnboardingTask(id); break;
        // Written as i + 1 < size() because size() - 1 would wrap to a huge number on an empty
        // list.
        case Step::CompleteAllButLast: for (std::size_t i = 0; i + 1 < ids.size(); ++i) store->completeOnboardingTask(ids[i]); break;
        // The last task is completed or dismissed through the model, so its own complete and
        // dismiss are covered, while the bulk steps go to the store directly.
        case Step::CompleteLast: model->complete(QString::fromStdString(ids.back())); break;
        case Step::DismissLast: model->dismiss(QString::fromStdString(ids.back())); break;
        case Step::DismissAll: for (const auto& id : ids) store->dismissOnboardingTask(id); break;
        // A selected item stands for an open detail view; setting it back to null closes the view
        // again.
        case Step::OpenDetail: store->setSelectedItem(s::shareRecord(Json{{"id", "tft16_ahri"}, {"cost", 1}})); break;
        case Step::CloseDetail: store->setSelectedItem(nullptr); break;
        case Step::Type: store->setQuery("ahri"); break;
        case Step::ClearQuery: store->setQuery({}); break;
        case Step::ScopeSystem: store->setSearchScope("system"); break;
        case Step::ScopeAll: store->setSearchScope("all"); break;
        // The wait takes the palette's own constant, so it lasts just long enough for a task
        // queued with that delay to become due. The fixed clock plays no part in it.
        case Step::Wait3500: scheduler.run(p::celebrationCardMs); break;
        case Step::Restart:
            // Gives a turn to zero-delay tasks that were themselves queued during the last run,
            // before their model goes away.
            scheduler.run(0);
            // The model goes first because it was given a reference to the store, which would
            // dangle once the store is replaced.
            model.reset();
            // Drops what the old model left waiting, such as the end of a running celebration. Run
            // later, such a task could reach into the deleted model.
            scheduler.pending.clear();
            // The new store is built before the assignment destroys the old one, so it finds just
            // what was already written to the storage, not something saved on destruction.
            store = std::make_unique<s::AppStore>(storage, clock, "Linux x86_64");
            store->setData(palette_test::compiledInData(), now);
            model = std::make_unique<p::OnboardingChecklistModel>(p::OnboardingChecklistModel::Services{*store, scheduler});
            // Without this a replay by the new model would go uncounted, and the restart cases
            // would pass for the wrong reason.
            count();
            break;
        }
        // Lets zero-delay work finish between two steps, as an event loop would. The card's 3.5 s
        // timer stays pending, so the celebration is still showing when the next step comes.
        scheduler.run(0);
    }
    const TriggerCase& c = GetParam();
    EXPECT_EQ(model->display().toStdString(), c.display);
    EXPECT_EQ(confetti, c.confetti);
    // The check reads the stored JSON instead of the store's state, because that is what a restart
    // gets to see. The inner optional is empty when nothing was stored under the key.
    const auto stored = storage.get(std::string(s::appStorageKey)).value();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(Json::parse(*stored).at("state").at("onboardingCelebrationShown").get<bool>(), c.flagStored);
}

using S = Step;
// The pairs to compare are those that finish the list at home and away from it. CompleteAll, Type,
// ClearQuery plays at once, and typing ends the card for good. CompleteAllButLast, Type,
// CompleteLast, ClearQuery holds the celebration back until the query is cleared, then shows it.
// Both ask for one play in all.
INSTANTIATE_TEST_SUITE_P(Cases, CelebrationTrigger,
    testing::Values(
        TriggerCase{"ticking the last open task plays at once", {S::CompleteAllButLast, S::CompleteLast},
                    "celebration", 1, true},
        TriggerCase{"the card goes after 3.5 s", {S::CompleteAllButLast, S::CompleteLast, S::Wait3500}, "nothing", 1, true},
        TriggerCase{"dismissing the last open task counts as all done", {S::CompleteAllButLast, S::DismissLast},
                    "celebration", 1, true},
        TriggerCase{"all dismissed: no card, no celebration", {S::DismissAll}, "nothing", 0, false},
        TriggerCase{"completed in a detail view: nothing until the home view returns",
                    {S::CompleteAllButLast, S::OpenDetail, S::CompleteLast}, "nothing", 0, false},
        TriggerCase{"completed in a detail view, then back home: plays",
                    {S::CompleteAllButLast, S::OpenDetail, S::CompleteLast, S::CloseDetail}, "celebration", 1, true},
        TriggerCase{"completed with a query typed, then the query cleared: plays",
                    {S::CompleteAllButLast, S::Type, S::CompleteLast, S::ClearQuery}, "celebration", 1, true},
        TriggerCase{"completed in the settings view, then back home: plays",
                    {S::CompleteAllButLast, S::ScopeSystem, S::CompleteLast, S::ScopeAll}, "celebration", 1, true},
        TriggerCase{"leaving the home view ends the celebration, returning does not replay it",
                    {S::CompleteAll, S::Type, S::ClearQuery}, "nothing", 1, true},
        TriggerCase{"never again after a restart", {S::CompleteAll, S::Wait3500, S::Restart}, "nothing", 1, true},
        TriggerCase{"a restart during the celebration does not replay it", {S::CompleteAll, S::Restart}, "nothing", 1,
                    true}),
    [](const auto& info) { return caseName(info.param.what); });

// The scheduler never runs in this test, so the counts, the lines and the collapsing are expected
// to follow the store's changes at once.
TEST(ChecklistModel, TheCompletedListStartsCollapsedEachTimeTheCardShows)
{
    s::MemoryStorage storage;
    FixedClock clock{now};
    ManualScheduler scheduler;
    s::AppStore store{storage, clock, "Linux x86_64"};
    store.setData(palette_test::compiledInData(), now);
    p::OnboardingChecklistModel model{{store, scheduler}};
    // One task done out of six: the model must list one done line and five open ones.
    store.completeOnboardingTask("search_any");
    EXPECT_EQ(model.doneCount(), 1);
    EXPECT_FALSE(model.expanded());
    model.toggleExpanded();
    EXPECT_TRUE(model.expanded());
    // An ASSERT, because row 0 is read next.
    ASSERT_EQ(model.doneLines()->rowCount(), 1);
    EXPECT_EQ(model.doneLines()->data(model.doneLines()->index(0), p::ChecklistLinesModel::LabelRole).toString(),
              "Search for an item, champion or augment");
    EXPECT_EQ(model.openLines()->rowCount(), 5);
    // Typing takes the home view and its card away, and clearing the query brings them back, which
    // has to undo the toggle above.
    store.setQuery("a");
    store.setQuery({});
    EXPECT_FALSE(model.expanded()) << "collapsed again when the card shows again";
}

TEST(ChecklistLinesModel, RemovesAndInsertsOnlyTheLinesThatChanged)
{
    p::ChecklistLinesModel lines;
    // Returns the open lines by value, so they outlive the temporary summary they come from.
    const auto summary = [](std::string_view flags) { return p::summarizeChecklist(tasksOf(flags)).open; };
    // This first fill comes before the signals are connected, so its insertions are not counted.
    lines.update(summary("oooooo"));
    int removed = 0, inserted = 0, reset = 0;
    QObject::connect(&lines, &QAbstractItemModel::rowsRemoved, [&] { ++removed; });
    QObject::connect(&lines, &QAbstractItemModel::rowsInserted, [&] { ++inserted; });
    QObject::connect(&lines, &QAbstractItemModel::modelReset, [&] { ++reset; });
    // Tasks 1 and 3 leave the open list. They are not neighbours, so no single range covers both,
    // and two rowsRemoved signals are expected. The counters count signals, not rows.
    lines.update(summary("ococoo"));
    EXPECT_EQ(removed, 2);
    EXPECT_EQ(inserted, 0);
    lines.update(summary("oooooo"));
    EXPECT_EQ(inserted, 2) << "a reset checklist brings its lines back in place";
    // A model reset would also end with the right lines, but a view would lose track of its rows
    // and could not show single lines coming and going.
    EXPECT_EQ(reset, 0);
    ASSERT_EQ(lines.lines().size(), 6u);
    // Checks the place as well as the number: task1 has to come back between task0 and task2, not
    // at the end.
    EXPECT_EQ(lines.lines()[1].id, "task1");
}

// ---- the category browser ------------------------------------------------------------------------------------

Json entry(std::string id, std::string type) { return Json{{"id", id}, {"type", type}, {"name", id}, {"timestamp", 1}}; }

// A stored entry and the record it should lead to. Id and type both count: "tft16_ahri" is found
// as a champion but not as an item.
struct ResolutionCase {
    const char* what;
    Json entry;
    std::string resolvesTo; // the record's name, "" for nothing
};

class BrowserResolution : public testing::TestWithParam<ResolutionCase> {};

TEST_P(BrowserResolution, FindsTheRecordOfTheEntrysType)
{
    const ResolutionCase& c = GetParam();
    const Json* record = p::resolveBrowserEntry(c.entry, palette_test::compiledInData().get());
    // A null result becomes the empty string, so found and not found share one comparison.
    EXPECT_EQ(record ? std::string(qorvid::data::recordName(*record)) : std::string(), c.resolvesTo);
    EXPECT_EQ(p::resolveBrowserEntry(c.entry, nullptr), nullptr) << "nothing without data";
}

// The misses fall into three kinds: a type the browser does not handle or that is absent, an id
// that belongs to another type, and an id the set data does not hold. All must give null without
// throwing, also for the entry with no type key.
INSTANTIATE_TEST_SUITE_P(Cases, BrowserResolution,
    testing::Values(ResolutionCase{"a champion", entry("tft16_ahri", "champion"), "Ahri"},
                    ResolutionCase{"an item", entry("tft_item_infinityedge", "item"), "Infinity Edge"},
                    ResolutionCase{"a built-in comp", entry("shurima-azir", "comp"), "Shurima Azir"},
                    ResolutionCase{"a champion id under another type", entry("tft16_ahri", "item"), ""},
                    ResolutionCase{"an unknown type", entry("tft16_ahri", "hero"), ""},
                    ResolutionCase{"a resource, which the browser does not list", entry("metatft", "resource"), ""},
                    ResolutionCase{"a record the data no longer has", entry("tft16_removed", "champion"), ""},
                    ResolutionCase{"a saved comp, never looked up", entry("custom-1702580700000", "comp"), ""},
                    ResolutionCase{"no type at all", Json{{"id", "tft16_ahri"}}, ""}),
    [](const auto& info) { return caseName(info.param.what); });

// gtest registers the table's tests under Cases/BrowserResolution, so this plain test can use the
// same suite name.
TEST(BrowserResolution, FindsGameInfoEntries)
{
    const auto& data = palette_test::compiledInData();
    // front() on an empty list is undefined, so the test stops here if there is no game info.
    ASSERT_FALSE(data->gameInfo().empty());
    const Json& first = *data->gameInfo().front().record;
    const Json* found = p::resolveBrowserEntry(entry(std::string(qorvid::data::recordId(first)), "gameinfo"), data.get());
    // Compares addresses, not contents: the result points at the data's own record, so it is valid
    // only as long as the data lives.
    EXPECT_EQ(found, &first);
    // The pill is the type with a capital first letter, not the category's label "Game Info".
    EXPECT_EQ(p::browserTypePill("gameinfo"), "Gameinfo");
    EXPECT_EQ(p::browserTypePill("champion"), "Champion");
}

// Expected values are the entry's id behind "recent-" or "favorite-", so the same record can be
// listed in both groups without two rows sharing a value.
struct BrowserContentCase {
    const char* what;
    std::vector<Json> recent;    // newest first
    std::vector<Json> favorites; // newest first
    std::string recentValue;     // "" for no "Jump Back In"
    std::vector<std::string> favoriteValues;
    // True when neither group has an entry left after resolving, even if the stored lists were not
    // empty.
    bool welcome;
};

class BrowserContent : public testing::TestWithParam<BrowserContentCase> {};

TEST_P(BrowserContent, ListsWhatResolves)
{
    const BrowserContentCase& c = GetParam();
    // The snapshot is filled by hand with just the three fields the cases vary, so no store or
    // storage is involved.
    s::AppSnapshot state;
    state.data = palette_test::compiledInData();
    s::Records recent, favorites;
    for (const Json& e : c.recent) recent.push_back(s::shareRecord(e));
    for (const Json& e : c.favorites) favorites.push_back(s::shareRecord(e));
    state.recentSearches = s::shareRecords(recent);
    state.favorites = s::shareRecords(favorites);
    const p::CategoryBrowserContent content = p::categoryBrowserContent(state);
    EXPECT_EQ(content.recent ? content.recent->value : std::string(), c.recentValue);
    std::vector<std::string> values;
    for (const p::BrowserEntry& e : content.favorites) values.push_back(e.value);
    EXPECT_EQ(values, c.favoriteValues);
    EXPECT_EQ(content.welcome(), c.welcome);
}

const Json ahri = entry("tft16_ahri", "champion");
const Json azir = entry("shurima-azir", "comp");
// Neither this nor the next entry resolves: the first is a comp that is not built in, the second a
// champion the data lacks.
const Json saved = entry("custom-1", "comp");
const Json gone = entry("tft16_gone", "champion");
const Json ie = entry("tft_item_infinityedge", "item");

// The cut to five comes before the resolving. With ahri, gone, ie, briar, jinx, lux the first five
// are taken, gone drops out and four remain; lux does not move up. The recent entry works the same
// way: with saved before ahri only saved is tried, so no recent row appears.
INSTANTIATE_TEST_SUITE_P(Cases, BrowserContent,
    testing::Values(
        BrowserContentCase{"fresh: the welcome line alone", {}, {}, "", {}, true},
        BrowserContentCase{"the newest recent entry", {ahri, azir}, {}, "recent-tft16_ahri", {}, false},
        BrowserContentCase{"only the newest recent entry is considered", {saved, ahri}, {}, "", {}, true},
        BrowserContentCase{"a saved comp's recent entry: no group, but a favorite hides the welcome", {saved},
                           {azir}, "", {"favorite-shurima-azir"}, false},
        BrowserContentCase{"seven favorites show the first five", {},
                           {ahri, azir, ie, entry("tft16_briar", "champion"), entry("tft16_jinx", "champion"),
                            entry("tft16_lux", "champion"), entry("tft16_sona", "champion")},
                           "",
                           {"favorite-tft16_ahri", "favorite-shurima-azir", "favorite-tft_item_infinityedge",
                            "favorite-tft16_briar", "favorite-tft16_jinx"},
                           false},
        BrowserContentCase{"a removed second favorite is skipped, not replaced", {},
                           {ahri, gone, ie, entry("tft16_briar", "champion"), entry("tft16_jinx", "champion"),
                            entry("tft16_lux", "champion")},
                           "",
                           {"favorite-tft16_ahri", "favorite-tft_item_infinityedge", "favorite-tft16_briar",
                            "favorite-tft16_jinx"},
                           false},
        BrowserContentCase{"nothing resolves: the welcome line", {gone}, {gone, saved}, "", {}, true}),
    [](const auto& info) { return caseName(info.param.what); });

TEST(BrowseCategories, InOrderEachBrowsingAllButThePlanner)
{
    std::vector<std::string> ids, subtitles;
    // Ids and subtitles are gathered in one pass, so the same index in both lists means the same
    // category.
    for (const p::BrowseCategory& c : p::browseCategories) {
        ids.emplace_back(c.id);
        subtitles.push_back(p::browseSubtitle(c));
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"comps", "planner", "champions", "items", "traits", "augments",
                                             "gameinfo", "resources", "system"}));
    EXPECT_EQ(subtitles.front(), "Browse all comps");
    // The planner has nothing to browse, so it has a sentence of its own in place of "Browse all"
    // and a name.
    EXPECT_EQ(subtitles[1], "Build a board by keyboard, see its traits, copy its code");
    EXPECT_EQ(subtitles[6], "Browse all game info");
    EXPECT_EQ(subtitles.back(), "Browse all settings");
}

// ---- the confetti ------------------------------------------------------------------------------------------

TEST(Confetti, LaunchesBothBurstsEveryStepForThreeSecondsThenEnds)
{
    p::ConfettiSimulation confetti(7);
    EXPECT_FALSE(confetti.running()) << "nothing before it starts";
    confetti.start(820, 600);
    confetti.advance(p::confettiStepMs);
    // An ASSERT, because the loop reads six pieces by index.
    ASSERT_EQ(confetti.pieces().size(), 6u) << "two bursts of three pieces on the first step";
    for (std::size_t i = 0; i < 6; ++i) {
        const p::ConfettiPiece& piece = confetti.pieces()[i];
        // Pieces 0 to 2 belong to the first burst and 3 to 5 to the second. Dividing the speed by
        // 0.9 below undoes the slowing of the one step taken and gives back the launch speed.
        const p::ConfettiBurst& burst = p::celebrationBursts[i / 3];
        // The piece moved one step from its origin; its launch direction lies within the burst's spread.
        const double vx = piece.vx / 0.9, vy = piece.vy / 0.9;
        // Screen y grows downwards while the burst's angle is measured upwards, so vy is negated;
        // the factor turns radians into degrees.
        const double angle = std::atan2(-vy, vx) * 180 / std::numbers::pi;
        // The spread is the full width of the cone, so a piece may be off by half of it to either
        // side. The tiny extra allows for rounding.
        EXPECT_NEAR(angle, burst.angle, burst.spread / 2 + 1e-9) << "piece " << i;
        // In its first step the piece moved by its launch speed, so taking that away must give the
        // origin, stored as a share of the width of 820.
        EXPECT_NEAR(piece.x - vx, burst.originX * 820, 1e-6);
        // Vertically there is also a fall of 3 per step, which has to be taken off as well.
        EXPECT_NEAR(piece.y - vy - 3, burst.originY * 600, 1e-6);
        EXPECT_LT(piece.color, static_cast<int>(p::confettiColors.size()));
    }
    // 31 calls of 100 ms, enough to pass the 3 s of launching. At 60 steps a second each call is
    // about six steps, under the limit of ten per call, so none is dropped.
    for (int ms = 0; ms < 3100; ms += 100) confetti.advance(100);
    EXPECT_EQ(confetti.launched(), 6 * p::ConfettiSimulation::emitSteps()) << "3 s of steps at 60 a second";
    EXPECT_EQ(p::ConfettiSimulation::emitSteps(), 180);
    EXPECT_FALSE(confetti.emitting());
    // The bound of 400 steps ends the test with a failure, not an endless loop, should the pieces
    // never go.
    for (int i = 0; i < 400 && confetti.running(); ++i) confetti.advance(p::confettiStepMs);
    EXPECT_FALSE(confetti.running()) << "every piece gone";
    // 180 steps of six pieces make 1080, and the steps after that only moved the pieces.
    EXPECT_EQ(confetti.launched(), 1080) << "nothing more once done";
}

TEST(Confetti, AStallDoesNotReplayTheMissedSteps)
{
    p::ConfettiSimulation confetti(7);
    confetti.start(820, 600);
    // Ten seconds would be 600 steps at 60 a second. Only ten are taken, with six pieces each,
    // which gives the 60 below.
    confetti.advance(10'000);
    EXPECT_EQ(confetti.launched(), 60) << "ten steps at most per frame";
}

} // namespace
