// The palette's real QML rendered offscreen with the compiled-in set data and the local storage in a
// temporary directory, driven with key presses: the groups, the badge, the filter bar and the footer
// for representative queries. Each case keeps a picture of the window in the test output.

#include "data/record.h"
#include "palette/palette_interface.h"
#include "palette/results/result_list_model.h"
#include "services/file_key_value_storage.h"
#include "services/network_http_client.h"
#include "state/app_store_persistence.h"

#include "tests/palette/offscreen_application.h"
#include "tests/palette/palette_test_support.h"
#include "tests/palette/palette_view_support.h"
#include "tests/state/case_name.h"
#include "tests/state/fixed_clock.h"
#include "tests/support/local_http_server.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

Q_IMPORT_QML_PLUGIN(Qorvid_PalettePlugin)

namespace p = qorvid::palette;
namespace s = qorvid::state;

namespace {

constexpr long long now = 1'702'580'700'000;

// The window and the interface behind it, shared by the cases (QML keeps the first singletons).
struct PaletteWindow {
    QTemporaryDir dataDir;
    qorvid::services::FileKeyValueStorage storage{dataDir.path()};
    FixedClock clock{now};
    palette_test::RecordingHost host;
    QQuickView view;
    qorvid::services::NetworkHttpClient http;
    LocalHttpServer dataServer{{200, QByteArray::fromStdString(qorvid::data::compiledInSetData().dump())}};
    p::PaletteInterface interface{
        {storage, host, clock, http, (dataServer.baseUrl() + "/set16.json").toStdString(), "Linux x86_64"}};

    PaletteWindow()
    {
        palette_test::showPalette(view, interface, now);
    }

    static PaletteWindow& instance()
    {
        offscreenApplication();
        static auto* window = new PaletteWindow();
        return *window;
    }

    s::AppStore& store() { return interface.store(); }

    void reset()
    {
        store().setSelectedItem(nullptr);
        store().setActiveSubfilter(std::nullopt);
        store().setSearchScope("all");
        store().setQuery({});
        // Notices take room from the views: each case starts without the last one's.
        p::NotificationCenter& notices = interface.notifications();
        while (notices.rowCount() > 0) notices.dismiss(notices.data(notices.index(0), p::NotificationCenter::KeyRole).toInt());
        QTest::qWait(20);
    }

    void type(const std::string& text) { palette_test::typeText(view, text); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { palette_test::pressKey(view, key, modifiers); }

    void click(QQuickItem* item)
    {
        const QPointF center = item->mapToScene({item->width() / 2, item->height() / 2});
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, center.toPoint());
    }

    std::vector<std::string> noticeTitles()
    {
        p::NotificationCenter& notices = interface.notifications();
        std::vector<std::string> titles;
        for (int row = 0; row < notices.rowCount(); ++row)
            titles.push_back(notices.data(notices.index(row), p::NotificationCenter::TitleRole).toString().toStdString());
        return titles;
    }

    std::vector<QQuickItem*> visible(const QString& objectName) { return palette_test::visibleItems(view, objectName); }
    std::vector<std::string> texts(const QString& objectName, const char* property = "text")
    {
        return palette_test::visibleTexts(view, objectName, property);
    }

    // Whether `drawn` puts a pixel into the area of `below`: the window with and without it, compared there.
    bool drawsOver(QQuickItem* drawn, QQuickItem* below)
    {
        const QRect area = below->mapRectToScene(below->boundingRect()).toAlignedRect();
        const QImage with = view.grabWindow().copy(area);
        drawn->setVisible(false);
        const QImage without = view.grabWindow().copy(area);
        drawn->setVisible(true);
        return with != without;
    }

    void keepPicture(const std::string& name) { palette_test::keepPicture(view, "palette-view-" + name); }
};

struct ViewCase {
    const char* what;
    std::string scopeTab;   // a tab chosen with Ctrl/Cmd+n first ("" for none)
    std::string query;
    int downs = 0;          // Down presses after typing
    std::vector<std::string> headings;
    std::string badge;      // "Label/KeyCap", "" for none
    std::vector<std::string> footerButtons;
};

void PrintTo(const ViewCase& c, std::ostream* out) { *out << c.what; }

class PaletteView : public testing::TestWithParam<ViewCase> {};

TEST_P(PaletteView, ShowsGroupsBadgeAndFooter)
{
    PaletteWindow& window = PaletteWindow::instance();
    window.reset();
    const ViewCase& c = GetParam();
    if (!c.scopeTab.empty()) window.press(static_cast<Qt::Key>(Qt::Key_0 + std::stoi(c.scopeTab)), Qt::ControlModifier);
    window.type(c.query);
    for (int i = 0; i < c.downs; ++i) window.press(Qt::Key_Down);

    EXPECT_EQ(window.texts("groupHeading"), c.headings);
    const auto badge = window.texts("searchBadgeText");
    const auto keycap = window.texts("searchBadgeKeyCap");
    EXPECT_EQ(badge.empty() ? std::string() : badge.front() + "/" + keycap.front(), c.badge);
    std::vector<std::string> footer;
    for (const char* label : {"Actions", "Copy Code", "Close", "Filter"})
        if (!window.visible(QString::fromStdString("button " + std::string(label))).empty()) footer.push_back(label);
    EXPECT_EQ(footer, c.footerButtons);
    window.keepPicture(caseName(c.what));
}

const std::vector<ViewCase> viewCases{
    {"home view", "", "", 0, {"Explore"}, "", {"Close", "Filter"}},
    {"jinx: the champion alone, no Comps suggestion for its boost", "", "jinx", 0, {"Champions"}, "Comps/Tab",
     {"Actions", "Close", "Filter"}},
    {"champ", "", "champ", 0, {"Filters", "Game Info", "Resources"}, "Champions/Tab", {"Close", "Filter"}},
    {"a pasted team code", "", "0201e021340TFTSet16", 0, {}, "Add Comp/Enter", {"Close", "Filter"}},
    {"the comps tab", "1", "", 0, {"Comps"}, "", {"Actions", "Copy Code", "Close", "Filter"}},
    {"update", "", "update", 0, {"System", "Resources"}, "Comps/Tab", {"Close", "Filter"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, PaletteView, testing::ValuesIn(viewCases),
                         [](const auto& info) { return caseName(info.param.what); });

// Rows that leave the list are reused for rows of their own kind: a reused row shows its new record,
// nothing of the one it showed before.
TEST(PaletteViewRows, ReusedRowsShowTheirNewRecords)
{
    PaletteWindow& window = PaletteWindow::instance();
    window.reset();
    struct Shown {
        std::vector<std::string> titles, headings;
    };
    const auto shown = [&window] { return Shown{window.texts("rowTitle"), window.texts("groupHeading")}; };
    window.type("ah");
    const Shown first = shown();
    ASSERT_FALSE(first.titles.empty()) << testing::PrintToString(first.headings);
    for (const char* more : {"r", "i"}) window.type(more);
    const Shown narrowed = shown();
    EXPECT_NE(narrowed.titles, first.titles);
    for (int back = 0; back < 2; ++back) window.press(Qt::Key_Backspace);
    const Shown again = shown();
    EXPECT_EQ(again.titles, first.titles);
    EXPECT_EQ(again.headings, first.headings);
    window.keepPicture("rows_after_reuse");
}

// A keystroke that keeps a record keeps its row as it was: the same delegate, given no new value, with
// the same trait labels inside; the first row is the highlighted one after each new query.
TEST(PaletteViewRows, ARowThatStaysIsKeptAsItWas)
{
    PaletteWindow& window = PaletteWindow::instance();
    window.reset();
    const auto entryOf = [&window](const char* name) -> QQuickItem* {
        for (QQuickItem* title : window.visible(QStringLiteral("rowTitle"))) {
            if (title->property("text").toString() != QLatin1String(name)) continue;
            QQuickItem* entry = title;
            while (entry && entry->metaObject()->indexOfProperty("entryIndex") < 0) entry = entry->parentItem();
            return entry;
        }
        return nullptr;
    };
    // The labels inside the row's trait line (a repeater's items: found through the visual tree).
    const std::function<QList<QQuickItem*>(QQuickItem*)> traitLabels = [&](QQuickItem* item) {
        if (item->objectName() == QLatin1String("traitNames")) return item->childItems();
        for (QQuickItem* child : item->childItems())
            if (QList<QQuickItem*> found = traitLabels(child); !found.isEmpty()) return found;
        return QList<QQuickItem*>();
    };
    const p::ResultListModel& results = *window.interface.palette().results();

    window.type("ji");
    const QPointer<QQuickItem> jinx = entryOf("Jinx");
    ASSERT_TRUE(jinx);
    const QList<QQuickItem*> labels = traitLabels(jinx);
    EXPECT_GE(labels.size(), 2) << "a label per trait";
    QSignalSpy newValues(jinx.data(), SIGNAL(rowChanged()));
    for (const char* more : {"n", "x"}) {
        window.type(more);
        EXPECT_EQ(entryOf("Jinx"), jinx.data()) << "after " << more;
        EXPECT_TRUE(results.isFirstRow(results.highlightIndex())) << "after " << more;
    }
    EXPECT_EQ(newValues.count(), 0);
    EXPECT_EQ(traitLabels(jinx), labels);
}

TEST(PaletteViewNotices, NameTheScopeAndQueryWhenNothingMatches)
{
    PaletteWindow& window = PaletteWindow::instance();
    window.reset();
    window.press(Qt::Key_3, Qt::ControlModifier);
    window.type("zzz");
    EXPECT_EQ(window.texts("emptyNotice", "title"), std::vector<std::string>{"No results for \"zzz\""});
    EXPECT_EQ(window.texts("emptyNotice", "detail"), std::vector<std::string>{"Nothing in items matches; Escape searches every kind"});
    ASSERT_EQ(window.visible("filterBar").size(), 1u);
    ASSERT_EQ(window.visible("scopeChip").size(), 1u);
    EXPECT_EQ(window.visible("scopeChip").front()->property("chip").value<p::SearchChipValue>().text, "Items");
    EXPECT_TRUE(window.visible("subfilterChip").empty());
    EXPECT_FALSE(window.visible("button Clear filter").empty());
    window.keepPicture("no_items_match");
}

TEST(PaletteViewNotices, TheFooterNamesTheDataVersion)
{
    PaletteWindow& window = PaletteWindow::instance();
    window.reset();
    EXPECT_EQ(window.texts("footerVersion"), std::vector<std::string>{"Patch 15.24 • Updated Today 19:05"});
}

// A mirror's long version reads as its patch, and the footer's text stops short of its buttons.
TEST(PaletteViewNotices, TheFooterNeverRunsIntoItsButtons)
{
    PaletteWindow& window = PaletteWindow::instance();
    window.reset();
    qorvid::data::Json document = palette_test::compiledInData()->document();
    document["version"] = "16.2.999.0000+branch.releases-16-2.content.release";
    window.store().setData(qorvid::data::makeSetData(std::move(document)), now);
    window.store().setQuery("0201e021340TFTSet16"); // shows Close and Filter
    QTest::qWait(20);
    EXPECT_EQ(window.texts("footerVersion"), std::vector<std::string>{"Patch 16.2 • Updated Today 19:05"});
    const std::vector<QQuickItem*> version = window.visible("footerVersion");
    const std::vector<QQuickItem*> close = window.visible("button Close");
    ASSERT_EQ(version.size(), 1u);
    ASSERT_EQ(close.size(), 1u);
    const auto right = [](QQuickItem* item) { return item->mapToScene({item->width(), 0}).x(); };
    EXPECT_LE(right(version.front()), close.front()->mapToScene({0, 0}).x());
    EXPECT_LE(version.front()->property("paintedWidth").toDouble(), version.front()->width());
    window.store().setData(palette_test::compiledInData(), now);
}

// A notice takes a strip of its own at the bottom: the rows, the footer and a detail view give up the
// room rather than lie under it.
TEST(PaletteViewNotices, TakeAStripThatCoversNoContent)
{
    PaletteWindow& window = PaletteWindow::instance();
    window.reset();
    window.type("ahri");
    const auto box = [](QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
    ASSERT_EQ(window.visible("footerVersion").size(), 1u);
    const double footerBottomBefore = box(window.visible("footerVersion").front()).bottom();
    window.interface.notifications().notify(s::Notification::status(
        s::Notification::Kind::Error, "Update failed: the game-data mirror answered 503 Service Unavailable", "test-notice"));
    QTest::qWait(400); // the notice's entrance
    ASSERT_EQ(window.visible("notifications").size(), 1u);
    const QRectF strip = box(window.visible("notifications").front());
    EXPECT_GT(strip.height(), 40);
    for (const char* content : {"resultList", "footerVersion"}) {
        ASSERT_FALSE(window.visible(content).empty()) << content;
        EXPECT_FALSE(box(window.visible(content).front()).intersects(strip)) << content << " lies under the notice";
    }
    EXPECT_LT(box(window.visible("footerVersion").front()).bottom(), footerBottomBefore) << "the footer moved up";
    window.keepPicture("notice-strip-list");

    window.press(Qt::Key_Return);
    ASSERT_EQ(window.visible("detailBody").size(), 1u);
    EXPECT_FALSE(box(window.visible("detailBody").front()).intersects(strip)) << "the detail view lies under the notice";
    window.keepPicture("notice-strip-detail");
    window.press(Qt::Key_Escape);
}

TEST(PaletteViewDetail, EnterShowsTheDetailFrameAndEscapeComesBack)
{
    PaletteWindow& window = PaletteWindow::instance();
    window.reset();
    window.type("ahri");
    window.press(Qt::Key_Return);
    ASSERT_EQ(window.visible("detailFrame").size(), 1u);
    EXPECT_EQ(window.store().state()->selectedItem->at("id"), "tft16_ahri") << "the typed name's record, not a suggestion";
    EXPECT_TRUE(window.visible("groupHeading").empty()) << "the detail view takes the whole panel";
    window.keepPicture("detail_frame");
    window.press(Qt::Key_Escape);
    EXPECT_TRUE(window.visible("detailFrame").empty());
    EXPECT_EQ(window.store().state()->query, "ahri") << "the query is kept";
    window.type("x");
    EXPECT_EQ(window.store().state()->query, "ahrix") << "the search field has the focus again";
}

// The palette's keys work on the actions menu from the search field: characters go to the query (and
// close the menu), Backspace in the empty field walks back.
TEST(PaletteViewActionsMenu, LeavesTheKeysToTheSearchField)
{
    PaletteWindow& window = PaletteWindow::instance();
    window.reset();
    const p::ActionsMenuModel& menu = *window.interface.palette().actionsMenu();
    window.type("ahri");
    window.press(Qt::Key_K, Qt::ControlModifier);
    ASSERT_TRUE(menu.isOpen());
    window.type("x");
    EXPECT_EQ(window.store().state()->query, "ahrix");
    EXPECT_FALSE(menu.isOpen());

    window.reset();
    window.press(Qt::Key_2, Qt::ControlModifier);
    window.press(Qt::Key_K, Qt::ControlModifier);
    ASSERT_TRUE(menu.isOpen());
    window.press(Qt::Key_Backspace);
    EXPECT_EQ(window.store().state()->searchScope, "all") << "Backspace in the empty field leaves the tab";
}

TEST(PaletteViewSettings, ShowsVersionsRefreshesAndClearsTheLocalDataAfterAsking)
{
    PaletteWindow& window = PaletteWindow::instance();
    window.reset();
    window.store().setSearchScope("system");
    QTest::qWait(20);
    EXPECT_EQ(window.texts("settingsProgramVersion"), std::vector<std::string>{"Version: 0.1.0"});
    EXPECT_EQ(window.texts("settingsSetData"), std::vector<std::string>{"TFT Set 16 • Patch 15.24"});
    EXPECT_EQ(window.texts("settingsToggleHint"), std::vector<std::string>{"Press Ctrl+Shift+I to toggle window"});
    EXPECT_TRUE(window.visible("emptyNotice").empty()) << "the view is what the scope shows";
    const auto notice = window.texts("settingsPublisherNotice");
    ASSERT_EQ(notice.size(), 1u);
    EXPECT_NE(notice.front().find("not endorsed by Riot Games"), std::string::npos);
    window.keepPicture("settings");

    ASSERT_EQ(window.visible("settingsDownloadArt").size(), 1u);
    QQuickItem* art = window.visible("settingsDownloadArt").front();
    EXPECT_EQ(art->property("detail").toString(), "On — 0 pictures cached") << "the view has no art folder";
    window.click(art);
    EXPECT_TRUE(QTest::qWaitFor([&] { return art->property("detail").toString() == "Off"; }));
    window.click(art);
    EXPECT_TRUE(QTest::qWaitFor([&] { return art->property("detail").toString() == "On — 0 pictures cached"; }));

    window.store().setData(window.store().state()->data, now - 8 * 86'400'000LL);
    QTest::qWait(20);
    ASSERT_EQ(window.visible("settingsUpdateData").size(), 1u);
    QQuickItem* update = window.visible("settingsUpdateData").front();
    // The refresh runs to its end within the click (the host answers on the next turn of the event loop):
    // its passing states show in the property changes.
    QSignalSpy label(update, SIGNAL(labelChanged()));
    QSignalSpy enabled(update, &QQuickItem::enabledChanged);
    window.click(update);
    ASSERT_TRUE(QTest::qWaitFor([&] { return enabled.count() == 2; }));
    EXPECT_EQ(label.count(), 2) << "\"Updating...\" while it ran";
    EXPECT_TRUE(update->isEnabled());
    EXPECT_EQ(update->property("label").toString(), "Update Data");
    EXPECT_EQ(update->property("detail").toString(), "Today 19:05") << "refreshed now";

    // Erasing asks first: Escape keeps everything, Enter erases the stores in memory and on disk.
    const auto stored = [&](std::string_view key) { return window.storage.get(std::string(key)).value().has_value(); };
    window.store().toggleFavorite(s::shareRecord(qorvid::data::Json{{"id", "tft16_ahri"}, {"type", "champion"}}));
    window.interface.settings().setHideOnFocusLoss(false);
    ASSERT_TRUE(stored(s::appStorageKey) && stored(s::settingsStorageKey));
    window.click(window.visible("settingsClearStorage").front());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.visible("confirmQuestionTitle").size() == 1; }));
    EXPECT_EQ(window.texts("confirmQuestionTitle"), std::vector<std::string>{"Clear Local Storage"});
    EXPECT_EQ(window.texts("confirmQuestionButton"), std::vector<std::string>{"Clear"});
    window.keepPicture("settings-clear-question");
    window.press(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.visible("confirmQuestionTitle").empty(); }));
    EXPECT_EQ(window.store().state()->favorites->size(), 1u) << "Escape keeps the data";
    EXPECT_TRUE(stored(s::appStorageKey));
    EXPECT_EQ(window.store().state()->searchScope, "system") << "the Escape answered the question only";

    window.click(window.visible("settingsClearStorage").front());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.visible("confirmQuestionTitle").size() == 1; }));
    window.press(Qt::Key_Return);
    EXPECT_TRUE(window.store().state()->favorites->empty()) << "cleared in memory too";
    EXPECT_TRUE(window.interface.settings().state()->hideOnFocusLoss) << "the settings are back at their defaults";
    EXPECT_FALSE(stored(s::appStorageKey));
    EXPECT_FALSE(stored(s::settingsStorageKey));
    const std::vector<std::string> notices = window.noticeTitles();
    EXPECT_NE(std::find(notices.begin(), notices.end(), "Local data cleared"), notices.end());
    EXPECT_EQ(window.store().state()->searchScope, "system") << "the settings view stays";
}

// The settings view by keyboard only: the search field keeps the focus while Tab and the arrows move a
// visible mark over the controls, the list scrolling to the ones below the first screen; Enter and
// Space act on the marked control.
TEST(PaletteViewSettings, TheKeysWalkTheControlsAndActOnTheMarkedOne)
{
    PaletteWindow& window = PaletteWindow::instance();
    window.reset();
    window.store().setSearchScope("system");
    QTest::qWait(20);
    const auto marked = [&] {
        std::vector<std::string> names;
        for (const char* name : {"settingsStartAtLogin", "settingsUpdateData", "settingsDownloadArt", "settingsGameLanguage",
                                 "settingsClearStorage", "settingsPlacement", "settingsHideOnFocusLoss"})
            for (QQuickItem* item : window.visible(QString::fromLatin1(name)))
                if (item->property("keyboardFocus").toBool()) names.emplace_back(name);
        return names;
    };
    EXPECT_TRUE(marked().empty()) << "no mark until a key moves it";
    window.press(Qt::Key_Down);
    EXPECT_EQ(marked(), std::vector<std::string>{"settingsStartAtLogin"});
    window.press(Qt::Key_Tab);
    window.press(Qt::Key_Tab);
    EXPECT_EQ(marked(), std::vector<std::string>{"settingsDownloadArt"});
    window.keepPicture("settings-keyboard-mark");
    window.press(Qt::Key_Space);
    EXPECT_FALSE(window.interface.settings().state()->downloadArt) << "Space acts";
    window.press(Qt::Key_Return);
    EXPECT_TRUE(window.interface.settings().state()->downloadArt) << "Enter acts";
    EXPECT_TRUE(window.store().state()->query.empty()) << "Space typed nothing";

    window.press(Qt::Key_Down);
    EXPECT_EQ(marked(), std::vector<std::string>{"settingsGameLanguage"});
    window.press(Qt::Key_Down);
    window.press(Qt::Key_Down);
    window.press(Qt::Key_Down);
    QTest::qWait(50);
    EXPECT_EQ(marked(), std::vector<std::string>{"settingsHideOnFocusLoss"}) << "scrolled into view below the first screen";
    window.press(Qt::Key_Down);
    EXPECT_EQ(marked(), std::vector<std::string>{"settingsStartAtLogin"}) << "the walk wraps";
    window.press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(marked(), std::vector<std::string>{"settingsHideOnFocusLoss"});
    window.press(Qt::Key_Escape);
    EXPECT_EQ(window.store().state()->searchScope, "all") << "Escape leaves the settings view";
}

// The window's settings below the first screen of the settings view: a click on "Opens" moves through
// the game's monitor, the pointer's and each monitor there is; the focus rule's button turns it off and on.
TEST(PaletteViewSettings, WindowButtonsCyclePlacementAndToggleTheFocusRule)
{
    PaletteWindow& window = PaletteWindow::instance();
    window.reset();
    window.store().setSearchScope("system");
    QTest::qWait(20);
    // Found whether on screen or not: they sit below the first screen.
    const std::function<QQuickItem*(QQuickItem*, const char*)> find = [&](QQuickItem* item, const char* name) {
        if (item->objectName() == QLatin1String(name)) return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = find(child, name)) return found;
        return static_cast<QQuickItem*>(nullptr);
    };
    QQuickItem* placement = find(window.view.contentItem(), "settingsPlacement");
    QQuickItem* focusRule = find(window.view.contentItem(), "settingsHideOnFocusLoss");
    ASSERT_TRUE(placement && focusRule);
    const s::SettingsStore& settings = window.interface.settings();
    const auto clickedShows = [](QQuickItem* button, const char* detail) {
        QMetaObject::invokeMethod(button, "clicked");
        return QTest::qWaitFor([&] { return button->property("detail").toString() == QLatin1String(detail); });
    };

    EXPECT_EQ(placement->property("detail").toString(), "where the game is");
    EXPECT_TRUE(clickedShows(placement, "where the pointer is"));
    EXPECT_EQ(settings.state()->paletteMonitor, s::PaletteMonitor::Pointer);
    EXPECT_TRUE(clickedShows(placement, "always monitor 1"));
    EXPECT_TRUE(clickedShows(placement, "where the game is")) << "the offscreen desktop has one monitor";
    EXPECT_EQ(settings.state()->paletteMonitor, s::PaletteMonitor::Game);

    EXPECT_EQ(focusRule->property("detail").toString(), "On");
    EXPECT_TRUE(clickedShows(focusRule, "Off"));
    EXPECT_FALSE(settings.state()->hideOnFocusLoss);
    EXPECT_TRUE(clickedShows(focusRule, "On"));
    EXPECT_TRUE(settings.state()->hideOnFocusLoss);
}

// The home view of a fresh install, then with a favorite and a recent search, then every task ticked by
// hand: the celebration plays once, and its confetti stops drawing when it is done.
TEST(PaletteViewHome, ShowsTheChecklistRecordsAndCategoriesAndCelebratesOnce)
{
    PaletteWindow& window = PaletteWindow::instance();
    window.reset();
    s::AppStore& store = window.store();
    const s::RecordsPtr favorites = store.state()->favorites;
    for (const s::RecordPtr& favorite : *favorites) store.toggleFavorite(favorite);
    store.clearRecentSearches();
    store.resetOnboarding();
    QTest::qWait(50);

    EXPECT_EQ(window.texts("checklistTitle"), std::vector<std::string>{"Get Started with Qorvid"});
    EXPECT_EQ(window.texts("checklistCount"), std::vector<std::string>{"0/6"});
    // The lines fade in one frame after another: counted once they all show.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.visible("checklistOpenLine").size() >= 6u; }, 5'000));
    EXPECT_EQ(window.visible("checklistOpenLine").size(), 6u);
    EXPECT_TRUE(window.visible("checklistCompletedToggle").empty()) << "no toggle while nothing is done";
    EXPECT_EQ(window.visible("welcomeLine").size(), 1u);
    const std::vector<std::string> labels{"Comps", "Team Planner", "Champions", "Items", "Traits", "Augments", "Game Info", "Resources", "Settings"};
    const auto shown = window.texts("categoryLabel");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown, std::vector<std::string>(labels.begin(), labels.begin() + static_cast<long>(shown.size())));
    window.keepPicture("home_fresh");

    store.toggleFavorite(s::recentSearch("tft16_ahri", "champion", "Ahri", now));
    store.addRecentSearch(s::recentSearch("tft16_jinx", "champion", "Jinx", now));
    // Coming back to the home view, as after closing a detail view and clearing the query.
    store.setQuery("x");
    store.setQuery({});
    QTest::qWait(50);
    EXPECT_EQ(window.texts("browserRowName"), (std::vector<std::string>{"Jinx", "Ahri"}));
    EXPECT_EQ(window.texts("browserRowPill", "label"), (std::vector<std::string>{"Champion", "Champion"}));
    // Each name is drawn beside its record's picture, none over it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.visible("browserRowPicture").size() == 2u; }, 5'000)) << "the pictures show";
    const std::vector<QQuickItem*> pictures = window.visible("browserRowPicture");
    const std::vector<QQuickItem*> names = window.visible("browserRowName");
    ASSERT_EQ(names.size(), pictures.size());
    for (std::size_t row = 0; row < names.size(); ++row)
        EXPECT_FALSE(window.drawsOver(names[row], pictures[row])) << window.texts("browserRowName")[row] << " is drawn over its picture";
    EXPECT_TRUE(window.visible("welcomeLine").empty());
    EXPECT_EQ(window.texts("checklistCount"), std::vector<std::string>{"1/6"}) << "the favorite ticked its task";
    EXPECT_EQ(window.texts("checklistCompletedText"), std::vector<std::string>{"1 completed"});
    window.keepPicture("home_with_records");

    EXPECT_FALSE(window.view.rootObject()->findChild<QQuickItem*>(QStringLiteral("confetti")))
        << "no confetti layer before a celebration";
    // Tick the open tasks one by one, each time the first box.
    for (int guard = 0; guard < 6 && !window.visible("checklistTick").empty(); ++guard) {
        window.click(window.visible("checklistTick").front());
        QTest::qWait(300);
    }
    EXPECT_TRUE(store.state()->onboardingCelebrationShown);
    EXPECT_EQ(window.texts("celebrationTitle"), std::vector<std::string>{"All done!"});
    ASSERT_EQ(window.visible("confetti").size(), 1u) << "the confetti flies";
    window.keepPicture("home_celebration");
    const QPointer<QQuickItem> confetti = window.view.rootObject()->findChild<QQuickItem*>(QStringLiteral("confetti"));
    ASSERT_TRUE(confetti);
    EXPECT_TRUE(QTest::qWaitFor([&] { return confetti.isNull(); }, 15'000))
        << "the layer and its buffers are released once the pieces have landed";
    EXPECT_TRUE(window.visible("celebrationCard").empty());
    EXPECT_TRUE(window.visible("checklistCard").empty()) << "all done: no card any more";

    store.setQuery("a");
    store.setQuery({});
    QTest::qWait(50);
    EXPECT_TRUE(window.visible("celebrationCard").empty()) << "it never plays twice";
    EXPECT_TRUE(window.visible("confetti").empty());

    // The next cases start from a fresh home view again.
    const s::RecordsPtr left = store.state()->favorites;
    for (const s::RecordPtr& favorite : *left) store.toggleFavorite(favorite);
    store.clearRecentSearches();
    store.resetOnboarding();
}

// Typing leaves the home view's checklist where it is, hidden; clearing the query shows the same card
// with the same lines again, none of them built anew.
TEST(PaletteViewHome, KeepsTheChecklistWhileAQueryIsTyped)
{
    PaletteWindow& window = PaletteWindow::instance();
    window.reset();
    window.store().resetOnboarding();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.visible("checklistOpenLine").size() >= 6u; }, 5'000));
    ASSERT_EQ(window.visible("checklistCard").size(), 1u);
    const QPointer<QQuickItem> card = window.visible("checklistCard").front();
    const std::vector<QQuickItem*> lines = window.visible("checklistOpenLine");

    window.type("zed");
    EXPECT_TRUE(window.visible("checklistCard").empty()) << "hidden while a query is typed";
    ASSERT_TRUE(card) << "and kept";
    for (int i = 0; i < 3; ++i) window.press(Qt::Key_Backspace);

    EXPECT_EQ(window.visible("checklistCard"), std::vector<QQuickItem*>{card.data()});
    const std::vector<QQuickItem*> again = window.visible("checklistOpenLine");
    ASSERT_FALSE(again.empty());
    for (QQuickItem* line : again)
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << "a line was built again";
    window.keepPicture("home_after_a_query");
    window.store().resetOnboarding();
}

TEST(PaletteViewSettings, StartAtLoginSwitchWritesAndRemovesTheAutostartEntry)
{
    QTemporaryDir config; // never the user's own autostart folder
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    const QString entry = QDir(config.path()).filePath(QStringLiteral("autostart/com.dralmo.qorvid.desktop"));

    PaletteWindow& window = PaletteWindow::instance();
    window.reset();
    window.store().setSearchScope("system");
    QTest::qWait(20);
    ASSERT_EQ(window.visible("settingsStartAtLogin").size(), 1u);
    QQuickItem* row = window.visible("settingsStartAtLogin").front();
    // Whatever it showed before (read from the configuration when the palette was made), two clicks
    // turn it on once and off once, in the private configuration folder.
    QByteArray written;
    const auto clickAndRead = [&] {
        window.click(row);
        QFile file(entry);
        if (file.open(QIODevice::ReadOnly)) written = file.readAll();
        return file.exists();
    };
    const bool afterFirst = clickAndRead();
    const bool afterSecond = clickAndRead();
    EXPECT_NE(afterFirst, afterSecond);
    EXPECT_TRUE(written.contains("\nExec=\"")) << "the entry starts this program: " << written.toStdString();

    if (savedConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", savedConfig);
}

} // namespace
