// The palette driven by key presses without a window: the keyboard map's effects on the real store
// with the compiled-in set data, the highlight, the pointer, and the record actions with their notices,
// the clipboard and the host commands.

#include "palette/palette_controller.h"

#include "data/record.h"
#include "palette/actions/record_actions.h"
#include "palette/notifications/notification_center.h"
#include "palette/rows/row_services.h"
#include "palette/search/data_refresh_model.h"
#include "services/network_http_client.h"
#include "state/app_store.h"
#include "state/memory_storage.h"
#include "state/onboarding_tasks.h"

#include "tests/palette/offscreen_application.h"
#include "tests/palette/palette_test_support.h"
#include "tests/state/fixed_clock.h"
#include "tests/support/local_http_server.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace p = qorvid::palette;
namespace s = qorvid::state;
using qorvid::data::Json;

namespace {

constexpr long long now = 1'702'580'700'000; // Dec 14 2023, 7:05 PM UTC; the tests run with TZ=UTC

class PaletteKeysOnTheStore : public testing::Test {
protected:
    static void SetUpTestSuite() { offscreenApplication(); }

    void SetUp() override { store.setData(palette_test::compiledInData(), now); }
    // Host replies still pending run now, while this case's parts live.
    void TearDown() override { palette_test::settle(); }

    bool press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        return palette.handleKey(key, static_cast<int>(modifiers), 0);
    }

    std::string highlighted()
    {
        const int at = palette.results()->highlightIndex();
        return at < 0 ? std::string() : palette.results()->entries()[static_cast<std::size_t>(at)].value;
    }

    std::vector<std::string> noticeTitles() const
    {
        std::vector<std::string> titles;
        for (int row = 0; row < notices.rowCount(); ++row)
            titles.push_back(notices.data(notices.index(row), p::NotificationCenter::TitleRole).toString().toStdString());
        return titles;
    }

    bool taskDone(std::string_view id) const
    {
        for (const s::RecordPtr& task : *store.state()->onboardingTasks)
            if (qorvid::data::recordId(*task) == id) return task->at("completed").get<bool>();
        return false;
    }

    const s::AppSnapshot& state() const { return *store.state(); }

    // Highlights the listed row of this id.
    void highlight(std::string_view id)
    {
        for (int guard = 0; guard < 400 && highlighted() != id; ++guard) press(Qt::Key_Down);
        ASSERT_EQ(highlighted(), id);
    }

    s::MemoryStorage storage;
    FixedClock clock{now};
    palette_test::RecordingHost host;
    p::NotificationCenter notices;
    s::AppStore store{storage, clock, "Linux x86_64"};
    p::RecordActions actions{{store, host, notices, clock}};
    p::RowServices rows{{store, clock, [this](const qorvid::palette::links::OutsideLink& link) { actions.openLink(link); }}};
    qorvid::services::NetworkHttpClient http;
    LocalHttpServer dataServer{{200, QByteArray::fromStdString(qorvid::data::compiledInSetData().dump())}};
    s::SetDataPipeline pipeline{store, host, http, clock, (dataServer.baseUrl() + "/set16.json").toStdString()};
    p::DataRefreshModel refresh{pipeline, notices};
    s::SettingsStore settings{storage};
    qorvid::services::StartAtLogin startAtLogin{QStringLiteral("/opt/qorvid/qorvid")};
    p::StartAtLoginModel startAtLoginModel{startAtLogin, notices};
    p::SettingsViewModel settingsView{{store, settings, storage, notices, clock, refresh, startAtLoginModel, "Linux x86_64"}};
    p::PaletteController palette{{store, host, actions, rows, clock, refresh, settingsView, "Linux x86_64"}};
    palette_test::OpenedUrls opened;
};

TEST_F(PaletteKeysOnTheStore, EscapeWalksBackOneStepAtATime)
{
    press(Qt::Key_2, Qt::ControlModifier);
    store.setActiveSubfilter(s::Subfilter::cost(3));
    palette.setQuery("a");
    for (int row = 0; row < 20 && !palette.highlightedRecord(); ++row) press(Qt::Key_Down);
    ASSERT_TRUE(press(Qt::Key_K, Qt::ControlModifier));
    ASSERT_TRUE(palette.actionsMenu()->isOpen());

    struct Step {
        bool menuOpen;
        bool subfilter;
        std::string scope;
        std::string query;
    };
    const std::vector<Step> after{
        {false, true, "champions", "a"}, {false, false, "champions", "a"}, {false, false, "all", "a"}, {false, false, "all", ""}};
    for (const Step& step : after) {
        EXPECT_TRUE(press(Qt::Key_Escape));
        EXPECT_EQ(palette.actionsMenu()->isOpen(), step.menuOpen);
        EXPECT_EQ(state().activeSubfilter.has_value(), step.subfilter);
        EXPECT_EQ(state().searchScope, step.scope);
        EXPECT_EQ(state().query, step.query);
    }
    EXPECT_TRUE(host.commands().empty());
    EXPECT_TRUE(press(Qt::Key_Escape));
    EXPECT_EQ(host.commands(), std::vector<std::string>{"hide_window"}) << "the fifth Escape hides the window";
}

TEST_F(PaletteKeysOnTheStore, BackspaceInTheEmptyFieldWalksBackSubfilterAndScope)
{
    press(Qt::Key_2, Qt::ControlModifier);
    store.setActiveSubfilter(s::Subfilter::cost(3));
    EXPECT_TRUE(press(Qt::Key_Backspace));
    EXPECT_FALSE(state().activeSubfilter);
    EXPECT_EQ(state().searchScope, "champions");
    EXPECT_TRUE(press(Qt::Key_Backspace));
    EXPECT_EQ(state().searchScope, "all");
    EXPECT_TRUE(press(Qt::Key_Backspace)) << "consumed although nothing is left";
    palette.setQuery("ahri");
    EXPECT_FALSE(press(Qt::Key_Backspace)) << "with a query, the field edits";
}

TEST_F(PaletteKeysOnTheStore, TabAndDigitsMoveBetweenTabsKeepingTheQuery)
{
    struct TabCase {
        int key;
        Qt::KeyboardModifiers modifiers;
        std::string tab;
    };
    palette.setQuery("ahri");
    const std::vector<TabCase> cases{
        {Qt::Key_Tab, Qt::NoModifier, "comps"},         // from scope all: the Comps tab
        {Qt::Key_Tab, Qt::NoModifier, "champions"},     // then cycling
        {Qt::Key_Backtab, Qt::ShiftModifier, "comps"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "gameinfo"}, // wrapping backward
        {Qt::Key_5, Qt::ControlModifier, "traits"},
        {Qt::Key_1, Qt::MetaModifier, "comps"},
    };
    for (const TabCase& c : cases) {
        EXPECT_TRUE(press(c.key, c.modifiers));
        EXPECT_EQ(state().activeTab, c.tab);
        EXPECT_EQ(state().searchScope, c.tab);
        EXPECT_EQ(state().query, "ahri");
    }
    EXPECT_TRUE(taskDone(s::task::useTabs));
    store.setSearchScope("all");
    EXPECT_TRUE(press(Qt::Key_Backtab, Qt::ShiftModifier));
    EXPECT_EQ(state().activeTab, "comps") << "Shift+Tab in scope all also goes to Comps";
}

// A typed name opens its record with Enter: a suggestion the query matched nothing of (the Comps boost
// alone) is not listed; a named subfilter or command comes first; with no result nothing is highlighted,
// so Enter does nothing.
TEST_F(PaletteKeysOnTheStore, ATypedNameHighlightsItsRecordAndTabGoesWhereTheBadgePoints)
{
    const auto listed = [this](std::string_view value) {
        const auto& entries = palette.results()->entries();
        return std::any_of(entries.begin(), entries.end(), [&](const p::ListEntry& e) { return e.value == value; });
    };
    struct Case {
        std::string query;
        std::string highlighted;
    };
    for (const Case& c : std::vector<Case>{{"ahri", "tft16_ahri"}, {"jinx", "tft16_jinx"}, {"champ", "filter-champions"},
                                           {"4-cost", "subfilter-cost-4"}, {"settings", "command-settings"}, {"zqzq", ""}}) {
        palette.setQuery(QString::fromStdString(c.query));
        EXPECT_EQ(highlighted(), c.highlighted) << c.query;
        EXPECT_FALSE(listed("filter-comps")) << c.query << ": the Comps suggestion is not listed for its boost alone";
    }
    palette.setQuery("zqzq");
    press(Qt::Key_Return);
    EXPECT_FALSE(state().selectedItem);
    EXPECT_EQ(state().query, "zqzq") << "Enter without a result changes nothing";
    EXPECT_EQ(state().searchScope, "all");

    palette.setQuery("settings");
    EXPECT_TRUE(press(Qt::Key_Return));
    EXPECT_EQ(state().searchScope, "system") << "the Settings command opens the settings view";
    EXPECT_EQ(state().query, "");
    store.setSearchScope("all");

    palette.setQuery("ahri");
    EXPECT_TRUE(press(Qt::Key_Return));
    ASSERT_TRUE(state().selectedItem);
    EXPECT_EQ((*state().selectedItem)["id"], "tft16_ahri");
    store.setSelectedItem(nullptr);

    palette.setQuery("champions");
    EXPECT_EQ(palette.badge().chip.text, "Champions");
    EXPECT_TRUE(press(Qt::Key_Tab));
    EXPECT_EQ(state().searchScope, "champions");
    EXPECT_EQ(state().activeTab, "champions");
    EXPECT_EQ(state().query, "") << "the query named the scope; applied, it is cleared";
}

TEST_F(PaletteKeysOnTheStore, HighlightStartsAtTheFirstRowAndMovesWithTheListKeys)
{
    palette.setQuery("shop"); // 0 #Filters, 1, 2 #Game Info, 3 and 4, 5 #Items, 6 and 7, 8 #Resources, 9
    EXPECT_EQ(highlighted(), "filter-gameinfo");
    const auto row = [this](std::size_t index) { return palette.results()->entries()[index].value; };
    struct Move {
        int key;
        Qt::KeyboardModifiers modifiers;
        std::string to;
    };
    const std::vector<Move> moves{
        {Qt::Key_Down, Qt::NoModifier, row(3)},
        {Qt::Key_J, Qt::AltModifier, row(4)},
        {Qt::Key_K, Qt::AltModifier, row(3)},
        {Qt::Key_Up, Qt::NoModifier, "filter-gameinfo"},
        {Qt::Key_Up, Qt::NoModifier, "filter-gameinfo"}, // no wrap
        {Qt::Key_End, Qt::NoModifier, row(9)},
        {Qt::Key_Down, Qt::NoModifier, row(9)}, // no wrap
        {Qt::Key_Up, Qt::AltModifier, row(6)},  // the first row of the previous group
        {Qt::Key_Down, Qt::AltModifier, row(9)}, // the first row of the next group
        {Qt::Key_Home, Qt::NoModifier, "filter-gameinfo"},
        {Qt::Key_N, Qt::ControlModifier, row(3)},
        {Qt::Key_P, Qt::ControlModifier, "filter-gameinfo"},
        {Qt::Key_H, Qt::AltModifier, "filter-gameinfo"}, // Alt+H: Left, nothing to do
    };
    for (const Move& move : moves) {
        EXPECT_TRUE(press(move.key, move.modifiers));
        EXPECT_EQ(highlighted(), move.to);
    }
    palette.setQuery("shop o");
    EXPECT_EQ(highlighted(), palette.results()->entries()[1].value) << "a new query highlights the first row";
}

TEST_F(PaletteKeysOnTheStore, NavigationKeysSuppressThePointerUntilItMoves)
{
    palette.setQuery("shop"); // 0 #Filters, 1, 2 #Game Info, 3 and 4
    palette.pointerAt(100, 300, 3);
    EXPECT_EQ(highlighted(), "filter-gameinfo") << "the first position is no movement";
    press(Qt::Key_Down);
    EXPECT_TRUE(palette.pointerSuppressed());
    palette.pointerAt(100, 300, 1);
    EXPECT_EQ(highlighted(), "shop-odds") << "rows moving under a resting pointer take no highlight";
    EXPECT_TRUE(palette.pointerSuppressed());
    palette.pointerAt(104, 310, 1);
    EXPECT_FALSE(palette.pointerSuppressed());
    EXPECT_EQ(highlighted(), "filter-gameinfo") << "a moving pointer highlights the row under it";

    host.publish("window-toggled");
    EXPECT_TRUE(palette.pointerSuppressed()) << "the hotkey's show suppresses the pointer";
    palette.pointerAt(200, 200, 2);
    EXPECT_TRUE(palette.pointerSuppressed()) << "the first position after the show is no movement";
}

TEST_F(PaletteKeysOnTheStore, CtrlFTogglesTheHighlightedRecordsFavorite)
{
    palette.setQuery("ahri");
    highlight("tft16_ahri");
    EXPECT_TRUE(press(Qt::Key_F, Qt::ControlModifier));
    ASSERT_EQ(state().favorites->size(), 1u);
    EXPECT_EQ(*state().favorites->front(), (Json{{"id", "tft16_ahri"}, {"type", "champion"}, {"name", "Ahri"}, {"timestamp", now}}));
    EXPECT_TRUE(taskDone(s::task::favoriteItem));
    EXPECT_EQ(highlighted(), "tft16_ahri") << "the highlight stays on its row";
    EXPECT_TRUE(press(Qt::Key_F, Qt::ControlModifier));
    EXPECT_TRUE(state().favorites->empty());
    EXPECT_EQ(noticeTitles(), (std::vector<std::string>{"Added to favorites", "Removed from favorites"}));
}

TEST_F(PaletteKeysOnTheStore, CopiesTeamCodesOnly)
{
    palette.setQuery("azir");
    highlight("tft16_azir");
    EXPECT_TRUE(press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_TRUE(noticeTitles().empty()) << "a champion has no team code";

    highlight("shurima-azir");
    const Json* comp = palette.highlightedRecord();
    ASSERT_NE(comp, nullptr);
    ASSERT_TRUE(comp->contains("teamCode"));
    EXPECT_FALSE(palette.copyCodeAvailable()) << "the footer button shows only in scope comps";
    EXPECT_TRUE(press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), comp->at("teamCode").get<std::string>());
    EXPECT_EQ(noticeTitles(), std::vector<std::string>{"Team code copied to clipboard!"});
    EXPECT_TRUE(taskDone(s::task::copyLoadout));
}

TEST_F(PaletteKeysOnTheStore, EnterOnAPastedTeamCodeSavesAComp)
{
    const QString code = QStringLiteral("0201e02134002435b35835701d00f000TFTSet16");
    palette.setQuery("  " + code + " ");
    EXPECT_EQ(palette.badge().chip.text, "Add Comp");
    EXPECT_TRUE(press(Qt::Key_Return));
    ASSERT_EQ(state().customComps->size(), 1u);
    EXPECT_EQ(*state().customComps->front(), (Json{{"id", "custom-1702580700000"}, {"name", "Comp Dec 14, 7:05 PM"},
                                                   {"teamCode", code.toStdString()}, {"timestamp", now}}));
    EXPECT_EQ(state().query, "");
    EXPECT_EQ(noticeTitles(), std::vector<std::string>{"Added \"Comp Dec 14, 7:05 PM\""});

    palette.setQuery(code);
    press(Qt::Key_Enter);
    ASSERT_EQ(state().customComps->size(), 2u) << "the same code may be saved twice";
    EXPECT_EQ(state().customComps->front()->at("name"), "Comp Dec 14, 7:05 PM (2)") << "but never under a taken name";
}

// A pasted text that only reads as a code saves nothing, says why, and Enter does nothing else.
TEST_F(PaletteKeysOnTheStore, APastedTextThatIsNoSavableCodeIsRefusedWithItsReason)
{
    const std::vector<std::pair<QString, std::string>> refused{
        {"02zz1TFTSet16", "Not a team code"},
        {"0201e021340tftset16", "Not a team code"},
        {"0201e021340TFTSet15", "This code is for Set 15"},
        {"02000000TFTSet16", "No champion of this set in the code"},
    };
    for (const auto& [text, reason] : refused) {
        palette.setQuery(text);
        EXPECT_FALSE(palette.badge().chip.shown) << text.toStdString();
        EXPECT_TRUE(press(Qt::Key_Return)) << text.toStdString();
        EXPECT_EQ(noticeTitles().back(), reason) << text.toStdString();
        EXPECT_EQ(state().query, text.toStdString()) << "kept, to be mended";
        EXPECT_EQ(state().searchScope, "all") << text.toStdString() << ": no filter turned on";
    }
    EXPECT_TRUE(state().customComps->empty());
}

TEST_F(PaletteKeysOnTheStore, EnterChoosesTheHighlightedRow)
{
    palette.setQuery("champ");
    EXPECT_TRUE(press(Qt::Key_Return));
    EXPECT_EQ(state().searchScope, "champions") << "a scope suggestion sets the scope";
    EXPECT_EQ(state().activeTab, "comps") << "but not the tab";
    EXPECT_EQ(state().query, "");

    palette.setQuery("ahri");
    highlight("tft16_ahri");
    QSignalSpy focus(&palette, &p::PaletteController::focusSearchRequested);
    EXPECT_TRUE(press(Qt::Key_Return));
    ASSERT_TRUE(state().selectedItem);
    EXPECT_EQ(state().selectedItem->at("name"), "Ahri");
    EXPECT_EQ(state().recentSearches->front()->at("type"), "champion");
    EXPECT_TRUE(taskDone(s::task::searchAny));
    EXPECT_TRUE(palette.detailOpen());
    EXPECT_FALSE(press(Qt::Key_Escape)) << "the palette's keys rest while the detail view shows";
    store.setSelectedItem(nullptr);
    EXPECT_EQ(focus.count(), 1) << "closing the detail view gives the search field the focus";
}

TEST_F(PaletteKeysOnTheStore, HomeCategoriesSetTheScopeButNotTheTab)
{
    EXPECT_EQ(highlighted(), "comps") << "a fresh home view starts on the first category";
    struct Choice {
        std::string category;
        std::string scope;
    };
    for (const Choice& choice : std::vector<Choice>{{"traits", "traits"}, {"gameinfo", "gameinfo"}, {"system", "system"}}) {
        store.setSearchScope("all");
        highlight(choice.category);
        EXPECT_FALSE(palette.highlightedRecord()) << "a category denotes no record";
        EXPECT_TRUE(press(Qt::Key_Return));
        EXPECT_EQ(state().searchScope, choice.scope);
        EXPECT_EQ(state().activeTab, "comps") << "the tab stays";
    }
    EXPECT_TRUE(press(Qt::Key_Escape));
    EXPECT_EQ(state().searchScope, "all") << "Escape leaves the settings view";
}

TEST_F(PaletteKeysOnTheStore, HomeRecordsOpenAndTakeTheFavoriteAndActionKeys)
{
    store.toggleFavorite(s::recentSearch("tft16_jinx", "champion", "Jinx", now - 2));
    store.toggleFavorite(s::recentSearch("tft16_ahri", "champion", "Ahri", now - 1));
    store.addRecentSearch(s::recentSearch("tft16_ahri", "champion", "Ahri", now - 1));
    EXPECT_EQ(highlighted(), "comps") << "the highlight stays on its row";
    press(Qt::Key_Home);
    EXPECT_EQ(highlighted(), "recent-tft16_ahri") << "Jump Back In comes first";

    highlight("favorite-tft16_jinx");
    ASSERT_TRUE(palette.highlightedRecord());
    EXPECT_EQ(palette.highlightedRecord()->at("name"), "Jinx");
    EXPECT_TRUE(palette.actionsAvailable());
    EXPECT_TRUE(press(Qt::Key_F, Qt::ControlModifier));
    ASSERT_EQ(state().favorites->size(), 1u) << "Ctrl+F on a favorite row removes it";
    EXPECT_EQ(state().favorites->front()->at("id"), "tft16_ahri");

    highlight("recent-tft16_ahri");
    EXPECT_TRUE(press(Qt::Key_K, Qt::ControlModifier));
    EXPECT_TRUE(palette.actionsMenu()->isOpen()) << "the actions menu opens on a browser row";
    EXPECT_TRUE(press(Qt::Key_K, Qt::ControlModifier));

    EXPECT_TRUE(press(Qt::Key_Return));
    ASSERT_TRUE(state().selectedItem);
    EXPECT_EQ(state().selectedItem->at("name"), "Ahri");
    EXPECT_EQ(*state().recentSearches->front(),
              (Json{{"id", "tft16_ahri"}, {"type", "champion"}, {"name", "Ahri"}, {"timestamp", now}}))
        << "opened again now";
    EXPECT_EQ(state().recentSearches->size(), 1u);
}

TEST_F(PaletteKeysOnTheStore, TheSystemRowRunsOneRefreshAndIsDisabledMeanwhile)
{
    store.setData(palette_test::compiledInData(), now - 8 * 86'400'000LL);
    palette.setQuery("update");
    highlight("system-update");
    EXPECT_TRUE(press(Qt::Key_Return));
    EXPECT_TRUE(palette.updating());
    const auto systemRow = [this] {
        for (const p::ListEntry& entry : palette.results()->entries())
            if (entry.value == "system-update") return entry;
        return p::ListEntry{};
    };
    EXPECT_TRUE(systemRow().disabled);
    const auto& entries = palette.results()->entries();
    const auto system = std::find_if(entries.begin(), entries.end(), [](const p::ListEntry& e) { return e.value == "system-update"; });
    palette.chooseEntry(static_cast<int>(system - entries.begin()));
    EXPECT_EQ(noticeTitles(), std::vector<std::string>{"Updating TFT data..."}) << "one refresh, one notice";

    ASSERT_TRUE(QTest::qWaitFor([&] { return !palette.updating(); }, 10000)); // the download and the save
    EXPECT_FALSE(palette.updating());
    EXPECT_FALSE(systemRow().disabled);
    EXPECT_EQ(noticeTitles(), std::vector<std::string>{"Data updated successfully!"});
    EXPECT_EQ(host.commands(), std::vector<std::string>{"save_data"});
    EXPECT_EQ(state().lastUpdate, now) << "refreshed now";
}

TEST_F(PaletteKeysOnTheStore, TabWithTheMenuOpenAppliesTheBestSuggestion)
{
    palette.setQuery("gold");
    for (int row = 0; row < 20 && !palette.highlightedRecord(); ++row) press(Qt::Key_Down);
    ASSERT_NE(palette.highlightedRecord(), nullptr);
    ASSERT_TRUE(press(Qt::Key_K, Qt::ControlModifier));
    ASSERT_TRUE(palette.actionsMenu()->isOpen());
    EXPECT_TRUE(press(Qt::Key_Tab));
    EXPECT_EQ(state().searchScope, "augments") << "the best subfilter suggestion wins";
    EXPECT_EQ(state().activeSubfilter, s::Subfilter::tier("gold"));
    EXPECT_EQ(state().query, "");
    EXPECT_FALSE(palette.actionsMenu()->isOpen()) << "the query's change closes the menu";
}

TEST_F(PaletteKeysOnTheStore, TheActionsMenuListsFiltersAndRunsTheRecordsActions)
{
    press(Qt::Key_1, Qt::ControlModifier);
    palette.setQuery("azir");
    const Json* comp = palette.highlightedRecord();
    ASSERT_NE(comp, nullptr);
    ASSERT_TRUE(palette.actionsAvailable());
    EXPECT_TRUE(palette.copyCodeAvailable());

    EXPECT_TRUE(press(Qt::Key_K, Qt::ControlModifier));
    p::ActionsMenuModel& menu = *palette.actionsMenu();
    EXPECT_TRUE(menu.isOpen());
    EXPECT_TRUE(taskDone(s::task::useActions));
    EXPECT_EQ(menu.rowCount(), 4) << "a compiled-in comp: favorite, browser, team code, planner";
    EXPECT_EQ(menu.recordName().toStdString(), comp->at("name").get<std::string>());
    EXPECT_EQ(menu.highlightIndex(), 0);
    EXPECT_TRUE(press(Qt::Key_Up));
    EXPECT_EQ(menu.highlightIndex(), 3) << "wraps from the first to the last";
    EXPECT_TRUE(press(Qt::Key_Down));
    EXPECT_EQ(menu.highlightIndex(), 0);

    menu.setFilterText(QStringLiteral("fav"));
    EXPECT_EQ(menu.rowCount(), 1);
    EXPECT_FALSE(palette.handleMenuFilterKey(Qt::Key_Backspace, 0, 0)) << "the filter field edits its text";
    EXPECT_TRUE(palette.handleMenuFilterKey(Qt::Key_Return, 0, 0));
    EXPECT_EQ(state().favorites->size(), 1u);
    EXPECT_FALSE(menu.isOpen()) << "running an entry closes the menu";

    EXPECT_TRUE(press(Qt::Key_K, Qt::ControlModifier));
    EXPECT_EQ(menu.filterText(), "") << "the next opening starts afresh";
    EXPECT_EQ(menu.data(menu.index(0), p::ActionsMenuModel::LabelRole).toString(), "Remove from Favorites");
    EXPECT_TRUE(press(Qt::Key_K, Qt::ControlModifier));
    EXPECT_FALSE(menu.isOpen()) << "Ctrl+K closes it again";
    EXPECT_TRUE(press(Qt::Key_K, Qt::ControlModifier));
    palette.setQuery("azi");
    EXPECT_FALSE(menu.isOpen()) << "a change of the query closes it";
}

TEST_F(PaletteKeysOnTheStore, CtrlEnterOpensThePageThenHidesTheWindow)
{
    palette.setQuery("miss fortune");
    highlight("tft16_missfortune");
    EXPECT_TRUE(press(Qt::Key_Return, Qt::ControlModifier));
    ASSERT_EQ(opened.urls.size(), 1u);
    EXPECT_TRUE(opened.urls.front().ends_with("/units/MissFortune")) << opened.urls.front();
    EXPECT_EQ(host.commands(), std::vector<std::string>{"hide_window"});
}

// Offscreen, with no handler of its own, Qt finds no browser: the player is told and the palette stays.
TEST_F(PaletteKeysOnTheStore, CtrlEnterWithoutABrowserKeepsThePaletteWithAnErrorNotice)
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    palette.setQuery("miss fortune");
    highlight("tft16_missfortune");
    EXPECT_TRUE(press(Qt::Key_Return, Qt::ControlModifier));
    palette_test::settle();
    EXPECT_TRUE(host.commands().empty()) << "the window is not hidden";
    ASSERT_FALSE(noticeTitles().empty());
    EXPECT_EQ(noticeTitles().back(), p::RecordActions::openFailedNotice);
}

TEST_F(PaletteKeysOnTheStore, ThePlaceholderTypesOnlyWhileAViewShowsIt)
{
    EXPECT_FALSE(palette.placeholderRunning()) << "no view shows it yet";
    const QString still = palette.placeholder();
    QTest::qWait(300); // several steps' time
    EXPECT_EQ(palette.placeholder(), still);

    palette.placeholderShown(true); // the palette's window
    palette.placeholderShown(true); // the settings window
    EXPECT_TRUE(palette.placeholderRunning());
    EXPECT_TRUE(QTest::qWaitFor([&] { return palette.placeholder() != still; }, 2000));
    palette.placeholderShown(false);
    EXPECT_TRUE(palette.placeholderRunning()) << "one view still shows it";

    palette.placeholderShown(false);
    EXPECT_FALSE(palette.placeholderRunning());
    const QString paused = palette.placeholder();
    QTest::qWait(300);
    EXPECT_EQ(palette.placeholder(), paused) << "a pause keeps the text";
    palette.placeholderShown(false); // a view that was never counted changes nothing
    palette.placeholderShown(true);
    EXPECT_TRUE(palette.placeholderRunning());
}

class SavedComps : public PaletteKeysOnTheStore {
protected:
    void SetUp() override
    {
        PaletteKeysOnTheStore::SetUp();
        palette.setQuery("0201e021340TFTSet16");
        press(Qt::Key_Return);
        press(Qt::Key_1, Qt::ControlModifier);
        ASSERT_EQ(highlighted(), "custom-1702580700000") << "saved comps come first in scope comps";
    }
};

TEST_F(SavedComps, OfferSixActions)
{
    press(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(palette.actionsMenu()->rowCount(), 6);
}

TEST_F(SavedComps, RenameThroughTheDialog)
{
    EXPECT_TRUE(press(Qt::Key_R, Qt::ControlModifier));
    EXPECT_TRUE(palette.renameOpen());
    EXPECT_EQ(palette.renameInitialName(), "Comp Dec 14, 7:05 PM");
    EXPECT_FALSE(palette.renameAllowed("   "));
    palette.confirmRename("   ");
    EXPECT_TRUE(palette.renameOpen()) << "a blank name renames nothing";
    palette.confirmRename("  Late Game Azir ");
    EXPECT_FALSE(palette.renameOpen());
    EXPECT_EQ(state().customComps->front()->at("name"), "Late Game Azir");
    EXPECT_EQ(state().customComps->front()->at("teamCode"), "0201e021340TFTSet16");
    ASSERT_TRUE(state().selectedItem);
    EXPECT_EQ(state().selectedItem->at("name"), "Late Game Azir") << "the comp opens under its new name";
    EXPECT_EQ(noticeTitles().back(), "Comp renamed");
}

TEST_F(SavedComps, DeleteAfterTheQuestionIsAnswered)
{
    QSignalSpy question(&palette, &p::PaletteController::questionRequested);
    press(Qt::Key_K, Qt::ControlModifier);
    press(Qt::Key_Up); // from the first entry to the last: "Delete Comp"
    EXPECT_TRUE(press(Qt::Key_Return));
    ASSERT_EQ(question.count(), 1);
    const auto asked = question.front().front().value<p::QuestionValue>();
    EXPECT_EQ(asked.text, "Delete \"Comp Dec 14, 7:05 PM\"?");
    EXPECT_EQ(asked.confirmLabel, "Delete") << "the button says what it does";
    palette.answerQuestion(false);
    EXPECT_EQ(state().customComps->size(), 1u);
    EXPECT_TRUE(palette.actionsMenu()->isOpen()) << "a declined deletion leaves the menu open";

    EXPECT_FALSE(press(Qt::Key_Backspace, Qt::ControlModifier)) << "Ctrl+Backspace is the field's: deletes a word";
    EXPECT_EQ(question.count(), 1);
    EXPECT_TRUE(press(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier)) << "Ctrl+Shift+D asks too";
    ASSERT_EQ(question.count(), 2);
    palette.answerQuestion(true);
    EXPECT_TRUE(state().customComps->empty());
    EXPECT_FALSE(palette.actionsMenu()->isOpen());
    EXPECT_EQ(noticeTitles().back(), "Custom comp deleted");
    palette.answerQuestion(true);
    EXPECT_EQ(noticeTitles().back(), "Custom comp deleted") << "an answer with no question does nothing";
}

TEST_F(SavedComps, CtrlEnterOpensTheCompSitePageOfItsName)
{
    press(Qt::Key_Return, Qt::ControlModifier);
    palette_test::settle();
    ASSERT_EQ(opened.urls.size(), 1u) << opened.urls.front() << " " << opened.urls.back();
    EXPECT_TRUE(opened.urls.front().ends_with("/team-comps/comp-dec-14,-7:05-pm")) << opened.urls.front();
}

} // namespace
