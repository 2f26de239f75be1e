// The team planner in the palette's real QML, offscreen, with the compiled-in set data and the local
// storage in a temporary directory, driven with key presses only: a board typed in, its traits and code
// read from the view, saved, reopened from the actions menu and edited. Pictures go to the test output.

#include "data/record.h"
#include "palette/palette_interface.h"
#include "services/file_key_value_storage.h"
#include "services/network_http_client.h"
#include "state/planner/planner_code.h"
#include "state/planner/planner_comp.h"

#include "tests/palette/offscreen_application.h"
#include "tests/palette/palette_test_support.h"
#include "tests/palette/palette_view_support.h"
#include "tests/state/fixed_clock.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <algorithm>

Q_IMPORT_QML_PLUGIN(Qorvid_PalettePlugin)

namespace p = qorvid::palette;
namespace s = qorvid::state;

namespace {

constexpr long long now = 1'702'580'700'000;

struct PlannerWindow {
    // The application comes before every member that needs it.
    struct Application {
        Application() { offscreenApplication(); }
    } application;
    QTemporaryDir dataDir;
    qorvid::services::FileKeyValueStorage storage{dataDir.path()};
    FixedClock clock{now};
    palette_test::RecordingHost host;
    QQuickView view;
    qorvid::services::NetworkHttpClient http;
    p::PaletteInterface interface{{storage, host, clock, http, "http://127.0.0.1:9/set16.json", "http://127.0.0.1:9", nullptr, "Linux x86_64"}};

    PlannerWindow()
    {
        palette_test::showPalette(view, interface, now);
    }

    // The window shared by the cases (QML keeps the first singletons).
    static PlannerWindow& instance()
    {
        static auto* window = new PlannerWindow();
        return *window;
    }

    s::AppStore& store() { return interface.store(); }
    p::PlannerController& planner() { return interface.planner(); }

    // Back to the palette with an empty query, as a case begins.
    void reset()
    {
        planner().close();
        store().setQuery({});
        QTest::qWait(20);
    }

    void type(const std::string& text) { palette_test::typeText(view, text); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { palette_test::pressKey(view, key, modifiers); }

    void add(const std::string& name)
    {
        type(name);
        press(Qt::Key_Return);
    }

    std::vector<QQuickItem*> visible(const QString& objectName) { return palette_test::visibleItems(view, objectName); }
    std::vector<std::string> texts(const QString& objectName) { return palette_test::visibleTexts(view, objectName); }

    // The planner open with an empty field and an empty board.
    void openEmptyPlanner()
    {
        reset();
        press(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        while (!planner().board().units().empty()) press(Qt::Key_Backspace);
    }

    // The board's tiles (or the trait panel's rows) in their order.
    std::vector<QQuickItem*> ordered(const QString& objectName)
    {
        std::vector<QQuickItem*> found = visible(objectName);
        std::stable_sort(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene({0, 0}).x() < b->mapToScene({0, 0}).x();
        });
        std::stable_sort(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene({0, 0}).y() < b->mapToScene({0, 0}).y();
        });
        return found;
    }

    static QPoint center(QQuickItem* item) { return item->mapToScene({item->width() / 2, item->height() / 2}).toPoint(); }

    void click(QQuickItem* item, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(&view, button, Qt::NoModifier, center(item));
        QTest::qWait(20);
    }

    // Pressed on `from`, moved in small steps and released on `to`.
    void drag(QQuickItem* from, QQuickItem* to)
    {
        const QPoint start = center(from), end = center(to);
        QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, start);
        constexpr int steps = 10;
        for (int step = 1; step <= steps; ++step) {
            QTest::mouseMove(&view, start + (end - start) * step / steps);
            QTest::qWait(10);
        }
        QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, end);
        QTest::qWait(20);
    }

    void keepPicture(const std::string& name) { palette_test::keepPicture(view, "planner-" + name); }
};

std::vector<QPointer<QQuickItem>> kept(const std::vector<QQuickItem*>& items)
{
    return {items.begin(), items.end()};
}

bool contains(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::vector<std::string> idsOf(const s::planner::PlannerBoard& board)
{
    std::vector<std::string> ids;
    for (const s::planner::PlannedUnit& unit : board.units()) ids.push_back(unit.championId);
    return ids;
}

TEST(PlannerView, ABoardTypedInShowsItsTraitsAndCodeAndComesBackSaved)
{
    PlannerWindow& window = PlannerWindow::instance();
    window.reset();
    window.press(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(window.visible("plannerView").size(), 1u) << "Ctrl+Shift+P opens the planner";
    EXPECT_TRUE(window.visible("paletteView").empty());

    for (const char* name : {"azir", "renek", "xerath", "ahir", "illaoi"}) window.add(name);
    window.press(Qt::Key_Left); // Ahri
    window.press(Qt::Key_2);
    window.add("rabadon");
    window.add("bruiser emblem");
    window.keepPicture("typed-board");

    const s::planner::PlannerBoard& board = window.planner().board();
    EXPECT_EQ(idsOf(board), (std::vector<std::string>{"tft16_azir", "tft16_renekton", "tft16_xerath", "tft16_ahri", "tft16_illaoi"}));
    EXPECT_EQ(board.units()[3], (s::planner::PlannedUnit{"tft16_ahri", 2, {"tft_item_rabadonsdeathcap", "tft16_item_brawleremblemitem"}}));

    const std::vector<std::string> traits = window.texts("plannerTraitName");
    EXPECT_TRUE(contains(traits, "Shurima  3 → 4")) << testing::PrintToString(traits);
    EXPECT_TRUE(contains(traits, "Bruiser  2 → 4")) << "the emblem counts: " << testing::PrintToString(traits);
    EXPECT_TRUE(contains(traits, "Ascendant  1")) << testing::PrintToString(traits);

    const std::string code = window.texts("plannerCode").at(0);
    const s::planner::PlannerCatalog catalog(window.store().state()->data);
    EXPECT_EQ(code, s::planner::encodeBoard(board, catalog).code);
    EXPECT_EQ(window.texts("plannerNotInCode"), (std::vector<std::string>{"Not in the code: stars, items"}));
    window.press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), code);

    const std::size_t before = window.store().state()->customComps->size();
    window.press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(window.store().state()->customComps->size(), before + 1);
    const qorvid::data::Json saved = *window.store().state()->customComps->front();
    EXPECT_EQ(qorvid::data::stringField(saved, "teamCode"), code);
    EXPECT_EQ(s::planner::boardOfComp(saved, catalog).units(), board.units());

    window.press(Qt::Key_Escape);
    ASSERT_TRUE(window.visible("plannerView").empty()) << "Escape in the empty field goes back to the palette";

    // Found by its name, opened from the actions menu, edited and saved in place.
    window.type(std::string(qorvid::data::recordName(saved)).substr(0, 8));
    window.press(Qt::Key_K, Qt::ControlModifier);
    for (int down = 0; down < 3; ++down) window.press(Qt::Key_Down); // "Edit in planner", after "Copy Team Code"
    window.press(Qt::Key_Return);
    ASSERT_EQ(window.visible("plannerView").size(), 1u) << "Edit in planner opens the saved comp";
    EXPECT_EQ(window.planner().board().units(), board.units());
    window.press(Qt::Key_Backspace); // the last unit goes
    window.press(Qt::Key_S, Qt::ControlModifier);
    window.keepPicture("edited-board");
    ASSERT_EQ(window.store().state()->customComps->size(), before + 1) << "saved in place, not as a new comp";
    EXPECT_EQ(s::planner::boardOfComp(*window.store().state()->customComps->front(), catalog).units().size(), 4u);
}

TEST(PlannerView, APastedCodeOpensWithShiftEnterAndAnotherSetsIsRefused)
{
    PlannerWindow& window = PlannerWindow::instance();
    window.reset();
    const std::size_t saved = window.store().state()->customComps->size();
    window.type("0235901c35d35634c02534334b000000TFTSet16");
    window.press(Qt::Key_Return, Qt::ShiftModifier);
    ASSERT_EQ(window.visible("plannerView").size(), 1u);
    EXPECT_EQ(window.planner().board().units().size(), 8u);
    EXPECT_EQ(window.store().state()->customComps->size(), saved) << "Shift+Enter opens, it does not save";
    window.keepPicture("pasted-code");
    window.press(Qt::Key_Escape);

    window.type("0235901cTFTSet15");
    window.press(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(window.visible("plannerView").empty()) << "another set's code stays in the palette";
}

// A change keeps the tiles and trait rows of what stays: the same objects, with their new values.
TEST(PlannerView, TilesAndTraitRowsThatStayAreTheSameObjectsAfterAChange)
{
    PlannerWindow& window = PlannerWindow::instance();
    window.openEmptyPlanner();
    for (const char* name : {"azir", "renekton", "xerath"}) window.add(name);
    const std::vector<QPointer<QQuickItem>> tiles = kept(window.ordered("plannerUnit"));
    const std::vector<QPointer<QQuickItem>> traits = kept(window.ordered("plannerTrait"));
    ASSERT_EQ(tiles.size(), 3u);
    ASSERT_FALSE(traits.empty());

    window.press(Qt::Key_2); // the selected unit, the last added, gets two stars
    EXPECT_EQ(kept(window.ordered("plannerUnit")), tiles) << "a star key rebuilt tiles";
    EXPECT_EQ(kept(window.ordered("plannerTrait")), traits) << "a star key rebuilt trait rows";
    EXPECT_EQ(tiles[2]->property("stars").toInt(), 2);

    window.add("ahri");
    const std::vector<QPointer<QQuickItem>> four = kept(window.ordered("plannerUnit"));
    ASSERT_EQ(four.size(), 4u);
    EXPECT_EQ(std::vector(four.begin(), four.begin() + 3), tiles) << "adding a unit rebuilt the others";

    window.press(Qt::Key_Left);
    window.press(Qt::Key_Left); // Renekton
    window.press(Qt::Key_Delete);
    EXPECT_EQ(kept(window.ordered("plannerUnit")), (std::vector{tiles[0], tiles[2], four[3]}))
        << "removing a unit rebuilt the others";
    for (const QPointer<QQuickItem>& trait : traits) {
        if (trait && trait->property("name") == QStringLiteral("Shurima")) {
            EXPECT_EQ(trait->property("progress").toString(), QStringLiteral("2 → 3")) << "a kept row shows its new count";
        }
    }
}

// The mouse: a click on a match adds it, a click on a tile selects it, a click on an item takes it off,
// the right button removes a unit, and a unit dragged onto another takes its place. The keys still
// reach the field after each.
TEST(PlannerView, TheMouseAddsSelectsRemovesAndMovesUnits)
{
    PlannerWindow& window = PlannerWindow::instance();
    window.openEmptyPlanner();
    window.type("azir");
    const std::vector<QQuickItem*> matches = window.ordered("plannerMatch");
    ASSERT_FALSE(matches.empty());
    window.click(matches.front());
    ASSERT_EQ(idsOf(window.planner().board()), std::vector<std::string>{"tft16_azir"}) << "a click on a match adds it";
    EXPECT_TRUE(window.planner().query().isEmpty());

    window.add("xerath");
    window.add("ahri");
    window.click(window.ordered("plannerUnit").at(0));
    EXPECT_EQ(window.planner().board().selected(), 0u) << "a click selects the unit";
    window.press(Qt::Key_3);
    window.add("rabadon");
    EXPECT_EQ(window.planner().board().units()[0], (s::planner::PlannedUnit{"tft16_azir", 3, {"tft_item_rabadonsdeathcap"}}))
        << "keys after a click still reach the planner's field";

    const std::vector<QQuickItem*> items = window.ordered("plannerUnitItem");
    ASSERT_EQ(items.size(), 1u);
    window.click(items.front());
    EXPECT_TRUE(window.planner().board().units()[0].items.empty()) << "a click on an item takes it off";

    window.click(window.ordered("plannerUnit").at(1), Qt::RightButton);
    EXPECT_EQ(idsOf(window.planner().board()), (std::vector<std::string>{"tft16_azir", "tft16_ahri"})) << "the right button removes";

    const std::vector<QQuickItem*> tiles = window.ordered("plannerUnit");
    window.drag(tiles.at(1), tiles.at(0));
    EXPECT_EQ(idsOf(window.planner().board()), (std::vector<std::string>{"tft16_ahri", "tft16_azir"}))
        << "Ahri dragged onto Azir takes its place";
    window.keepPicture("mouse");
}

// A character typed while the focus is in the planner but not in its field goes to the field, not to
// the palette's hidden search.
TEST(PlannerView, ACharacterTypedOutsideTheFieldGoesToThePlannersField)
{
    PlannerWindow& window = PlannerWindow::instance();
    window.openEmptyPlanner();
    QQuickItem* field = window.visible("plannerField").at(0);
    field->setFocus(false);
    ASSERT_FALSE(field->hasActiveFocus());
    window.type("ahri");
    EXPECT_EQ(window.planner().query(), QStringLiteral("ahri"));
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("ahri"));
    EXPECT_TRUE(field->hasActiveFocus());
    EXPECT_TRUE(window.store().state()->query.empty()) << "the palette's search took the characters";
    window.press(Qt::Key_Return);
    EXPECT_EQ(idsOf(window.planner().board()), std::vector<std::string>{"tft16_ahri"});
}

} // namespace
