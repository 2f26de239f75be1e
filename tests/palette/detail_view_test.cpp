// The detail views' real QML rendered offscreen at the palette's size with the compiled-in set data:
// one record of each kind, and long names and texts, checked for text that leaves the window or is cut
// off, with a picture of each kept in the test output. The frame's keys and the portrait click too.

#include "data/record.h"
#include "palette/palette_interface.h"
#include "services/file_key_value_storage.h"
#include "services/network_http_client.h"
#include "services/text_font.h"

#include "tests/palette/offscreen_application.h"
#include "tests/palette/palette_test_support.h"
#include "tests/palette/palette_view_support.h"
#include "tests/state/case_name.h"
#include "tests/state/fixed_clock.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <algorithm>

// The QML module is linked statically, so its plugin has to be named here. Without this line the
// linker may leave the plugin's registration out, and importing the module from QML would fail.
Q_IMPORT_QML_PLUGIN(Qorvid_PalettePlugin)

namespace p = qorvid::palette;
namespace s = qorvid::state;
using qorvid::data::Json;

namespace {

// The fixed clock, the palette and the custom comp's creation time all use this one moment, so
// what the views show does not depend on when the tests run.
constexpr long long now = 1'702'580'700'000;

// The palette window and the interface behind it, shared by the cases (QML keeps the first singletons).
struct DetailWindow {
    // Members are initialized in the order they are declared. The storage needs the directory's
    // path, and the interface is built from the storage, host, clock and http client, so it has to
    // stay below all of them.
    QTemporaryDir dataDir;
    qorvid::services::FileKeyValueStorage storage{dataDir.path()};
    FixedClock clock{now};
    palette_test::RecordingHost host;
    QQuickView view;
    qorvid::services::NetworkHttpClient http;
    p::PaletteInterface interface{{storage, host, clock, http, {}, "Linux x86_64"}};

    // The font is installed before the palette is shown. The shop odds case relies on it when it
    // checks which family the percent cells really use.
    DetailWindow()
    {
        qorvid::services::installTextFont(); // as the host does: the tables' figures face
        palette_test::showPalette(view, interface, now);
    }

    // The application has to exist before the window, because a QQuickView cannot be made without
    // one. The window is built on the first call and never deleted, so it is not torn down during
    // static destruction. Every case gets the same window and store, which is why the cases clear
    // the selection, or leave with Escape, before they end.
    static DetailWindow& instance()
    {
        offscreenApplication();
        static auto* window = new DetailWindow();
        return *window;
    }

    s::AppStore& store() { return interface.store(); }

    // Puts the record in the store as the selected item and lets the event loop run, so that the
    // view can follow before a case looks for items in it. Lookups made without that wait could
    // still meet the previous body.
    void show(const Json& record)
    {
        store().setSelectedItem(s::shareRecord(record));
        QTest::qWait(150); // pictures load asynchronously
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { palette_test::pressKey(view, key, modifiers); }

    // Searches depth first and returns the first visible item with the name, or null. A hidden
    // item ends the search of its whole branch. Opacity is not looked at, so this can return an
    // item that all() leaves out. Passing an item as the start limits the search to it and its
    // children.
    QQuickItem* find(const QString& objectName, QQuickItem* from = nullptr)
    {
        QQuickItem* item = from ? from : view.contentItem();
        if (item->isVisible() && item->objectName() == objectName) return item;
        if (!item->isVisible()) return nullptr;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = find(objectName, child)) return found;
        return nullptr;
    }

    // Gives the matches in tree order, parents before children and siblings as childItems() lists
    // them. The cases rely on that order when they take front() or compare names with a list.
    std::vector<QQuickItem*> all(const QString& objectName, QQuickItem* from = nullptr)
    {
        std::vector<QQuickItem*> found;
        collect(from ? from : view.contentItem(), [&](QQuickItem* item) {
            if (item->objectName() == objectName) found.push_back(item);
        });
        return found;
    }

    // The visible texts of the window, cards and tips included.
    std::vector<QString> visibleTexts()
    {
        // QQuickText is the C++ class behind QML's Text. Because inherits() follows the class
        // chain, QML components derived from Text are found too, while input fields are not.
        std::vector<QString> texts;
        collect(view.contentItem(), [&](QQuickItem* item) {
            if (item->inherits("QQuickText")) texts.push_back(item->property("text").toString());
        });
        return texts;
    }

    // Texts of the body that leave the window sideways, or that do not wrap and are narrower than
    // their words (cut off), as "text: reason".
    std::vector<std::string> badTexts()
    {
        std::vector<std::string> bad;
        QQuickItem* body = find(QStringLiteral("detailBodyLoader"));
        // A missing body is reported as an entry of its own. An empty list would read as "no bad
        // texts" and let a view that failed to load pass.
        if (!body) return {"no body"};
        collect(body, [&](QQuickItem* item) {
            if (!item->inherits("QQuickText")) return;
            const QString text = item->property("text").toString();
            // A portrait's name is cut to 60 px with an ellipsis by design.
            if (text.isEmpty() || insideSidewaysScroller(item) || item->objectName() == QStringLiteral("portraitName")) return;
            // Scene coordinates are the window's own, so the position includes every parent's
            // offset and scrolling. The right edge and the width checks allow half a pixel for
            // rounding: a text 120.4 wide in an item of 120 passes, one of 121 does not.
            const QRectF box = item->mapRectToScene(item->boundingRect());
            if (box.left() < 0 || box.right() > view.width() + 0.5) bad.push_back(text.left(40).toStdString() + ": leaves the window");
            if (item->property("truncated").toBool()) bad.push_back(text.left(40).toStdString() + ": cut off");
            // A wrapMode of 0 is Text.NoWrap. Such a text is too wide when its implicit width, the
            // width its words want, exceeds the item. For wrapping text the implicit width is that
            // of the unwrapped line and says nothing, so the width of the laid-out content is
            // used; it grows past the item when a word cannot be broken. One text can be listed
            // for several reasons.
            const bool wraps = item->property("wrapMode").toInt() != 0;
            if (!wraps && item->implicitWidth() > item->width() + 0.5) bad.push_back(text.left(40).toStdString() + ": narrower than its text");
            if (wraps && item->property("contentWidth").toReal() > item->width() + 0.5) bad.push_back(text.left(40).toStdString() + ": overflows");
        });
        return bad;
    }

    void keepPicture(const std::string& name) { palette_test::keepPicture(view, "detail-view-" + name); }

private:
    // Visits an item before its children and skips the whole branch below a hidden or fully
    // transparent one. The branch has to be cut there, because opacity() is an item's own value: a
    // child of a transparent parent still reports 1.
    template <typename Visit>
    void collect(QQuickItem* item, const Visit& visit)
    {
        if (!item->isVisible() || item->opacity() <= 0) return;
        visit(item);
        for (QQuickItem* child : item->childItems()) collect(child, visit);
    }
    // A table may be wider than the window and be scrolled sideways, so its cells can lie past the
    // right edge without being lost. The cells are left out of all the checks in badTexts, not
    // only the one for the window's edge.
    static bool insideSidewaysScroller(QQuickItem* item)
    {
        for (QQuickItem* up = item->parentItem(); up; up = up->parentItem())
            if (up->objectName() == QStringLiteral("gameInfoTable")) return true;
        return false;
    }
};

const Json& compiledIn(const qorvid::data::RecordViews& views, std::string_view id)
{
    for (const auto& view : views)
        if (qorvid::data::recordId(*view.record) == id) return *view.record;
    throw std::runtime_error("no compiled-in record " + std::string(id));
}

const std::string longText(300, 'w');

// The record is held by value, so a case can carry an edited copy of a compiled-in record.
struct BodyCase {
    const char* what;
    Json record;
    const char* firstTitle;  // the first visible detailTitle
};

// gtest finds this by argument-dependent lookup and uses it to print the parameter. Without it the
// struct would be printed as raw bytes.
void PrintTo(const BodyCase& c, std::ostream* out) { *out << c.what; }

// Runs while gtest registers the parameterized tests, before any test body and so before the
// window exists. It may use the set data but must not touch DetailWindow.
std::vector<BodyCase> bodyCases()
{
    const auto& set = *palette_test::compiledInData();
    // This is a copy, so the long texts below do not reach the shared set that other cases read.
    // The fields not overwritten keep their real values, which keeps the rest of the body filled.
    Json longChampion = compiledIn(set.champions(), "tft16_briar");
    longChampion["name"] = "Briar the Exceptionally Long Named Champion of Noxus";
    // The runs of 200 and 40 letters have no space to break at. A text that wraps only between
    // words would overflow on them, which badTexts reports.
    longChampion["abilityText"] = "Strikes for a long time. " + std::string(200, 'x') + " " + std::string(40, 'y') + " again.";
    longChampion["unlockable"] = true;
    longChampion["unlockConditions"] = {"Win three fights in a row with three Noxus units fielded at once.", "Then win one more."};
    longChampion["type"] = "Marksman";
    longChampion["role"] = "Carry";
    Json longItem = compiledIn(set.items(), "tft_item_infinityedge");
    longItem["name"] = "Infinity Edge of the Very Long Name That Wraps Across Lines";
    longItem["description"] = "Strikes. " + std::string(400, 'z');
    Json longComp = {{"id", "custom-1"}, {"name", "A Very Long Comp Name For Testing The Heading Of The Comp Body View"},
                     {"teamCode", "0202535601203434b35b34c35d359000TFTSet16"}, {"createdAt", now}};
    return {
        {"champion", compiledIn(set.champions(), "tft16_briar"), "Briar"},
        {"champion with long texts", longChampion, "Briar the Exceptionally Long Named Champion of Noxus"},
        {"item", compiledIn(set.items(), "tft_item_infinityedge"), "Infinity Edge"},
        {"item with long texts", longItem, "Infinity Edge of the Very Long Name That Wraps Across Lines"},
        {"component and what it builds into", compiledIn(set.items(), "tft_item_bfsword"), "B.F. Sword"},
        {"augment", compiledIn(set.augments(), "TFT16_Augment_RumbleCarry"), "Artillery Barrage"},
        {"trait", compiledIn(set.traits(), "TFT16_Teamup_SingedTeemo"), "Poison Pals"},
        {"trait and its champions", compiledIn(set.traits(), "TFT16_Sorcerer"), "Arcanist"},
        {"comp", compiledIn(set.comps(), "arcanist-shurima"), "Arcanist Shurima"},
        {"custom comp with a long name", longComp, "A Very Long Comp Name For Testing The Heading Of The Comp Body View"},
        {"shop odds", compiledIn(set.gameInfo(), "shop-odds"), "Shop Odds by Level"},
        {"champion pool", compiledIn(set.gameInfo(), "champion-pool"), "Champion Pool Sizes"},
        {"loss streak gold", compiledIn(set.gameInfo(), "econ-lose-streak"), "Loss Streak Gold"},
    };
}

class DetailView : public testing::TestWithParam<BodyCase> {};

TEST_P(DetailView, ShowsTheBodyWithoutCutOrEscapingText)
{
    DetailWindow& window = DetailWindow::instance();
    window.show(GetParam().record);
    QQuickItem* title = window.find(QStringLiteral("detailTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("text").toString().toStdString(), GetParam().firstTitle);
    // Comparing with an empty list, instead of asking whether the list is empty, makes a failure
    // print every bad text with its reason.
    EXPECT_EQ(window.badTexts(), std::vector<std::string>{});
    window.keepPicture(caseName(GetParam().what));
    // The window is shared, so the selection is cleared to keep this record out of the next case.
    window.store().setSelectedItem(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, DetailView, testing::ValuesIn(bodyCases()), [](const auto& info) { return caseName(info.param.what); });

TEST(DetailViewSections, ChampionShowsItsFourCellsAndItemsByPairing)
{
    DetailWindow& window = DetailWindow::instance();
    window.show(compiledIn(palette_test::compiledInData()->champions(), "tft16_briar"));
    for (const char* cell : {"splashCard", "abilityPanel", "statsPanel", "recommendedItems"})
        EXPECT_NE(window.find(QString::fromLatin1(cell)), nullptr) << cell;
    EXPECT_EQ(window.all(QStringLiteral("itemTile")).size(), 6u);
    EXPECT_EQ(window.all(QStringLiteral("traitChip")).size(), 3u);
    EXPECT_EQ(window.find(QStringLiteral("manaText"))->property("text").toString(), "0 / 40");
    window.store().setSelectedItem(nullptr);
}

// The tiles of each body say under them what they show, and a comp's trait chips read "Arcanist 3": a
// keyboard player never hovers, so no name may need the pointer.
struct NamesCase {
    const char* what;
    Json record;
    const char* tile;                   // the object name of the body's tiles
    std::vector<std::string> expected;  // the names the tiles show in order; empty: the names of their entries
};

void PrintTo(const NamesCase& c, std::ostream* out) { *out << c.what; }

// Where the expected names are left empty, the case compares each tile with the entry it was
// given. Such a row checks that the label matches the data, but not which entries the presenter
// chose.
std::vector<NamesCase> namesCases()
{
    const auto& set = *palette_test::compiledInData();
    return {
        {"recipe", compiledIn(set.items(), "tft_item_infinityedge"), "recipeComponent", {"B.F. Sword", "Sparring Gloves"}},
        {"recommended holders", compiledIn(set.items(), "tft_item_infinityedge"), "championTile", {}},
        {"recommended items", compiledIn(set.champions(), "tft16_briar"), "itemTile", {}},
        {"an augment's champions", compiledIn(set.augments(), "TFT16_Augment_RumbleCarry"), "championTile", {}},
        {"a trait's champions", compiledIn(set.traits(), "TFT16_Sorcerer"), "championTile", {}},
    };
}

// The name field of what a tile shows, a map or a typed value.
std::string nameOf(const QVariant& entry)
{
    // A typed value has a meta object, and its name is read as a gadget property. A plain map has
    // none and falls through to the lookup by key. An entry without a name gives an empty string
    // in both branches.
    if (const QMetaObject* type = entry.metaType().metaObject()) {
        const int name = type->indexOfProperty("name");
        return name < 0 ? std::string() : type->property(name).readOnGadget(entry.constData()).toString().toStdString();
    }
    return entry.toMap().value(QStringLiteral("name")).toString().toStdString();
}

class DetailViewNames : public testing::TestWithParam<NamesCase> {};

TEST_P(DetailViewNames, EveryTileShowsItsName)
{
    DetailWindow& window = DetailWindow::instance();
    window.show(GetParam().record);
    const std::vector<QQuickItem*> tiles = window.all(QString::fromLatin1(GetParam().tile));
    ASSERT_FALSE(tiles.empty());
    std::vector<std::string> shown;
    std::vector<std::string> named;
    for (QQuickItem* tile : tiles) {
        // The search starts at the tile, so it finds this tile's own label. From the window it
        // would return the first tile's label each time.
        QQuickItem* name = window.find(QStringLiteral("tileName"), tile);
        ASSERT_NE(name, nullptr) << "a tile without its name";
        shown.push_back(name->property("text").toString().toStdString());
        // Each word fits on a line, so a name wraps only between its words.
        const QFontMetricsF metrics(name->property("font").value<QFont>());
        for (const QString& word : name->property("text").toString().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            EXPECT_LE(metrics.horizontalAdvance(word), name->width()) << word.toStdString() << " breaks inside the word";
        // Some tiles hold their value in "entry", others get it from the view as "modelData".
        // Reading a property an item does not have gives an invalid variant, and that selects the
        // second.
        named.push_back(nameOf(tile->property("entry").isValid() ? tile->property("entry") : tile->property("modelData")));
    }
    EXPECT_EQ(shown, GetParam().expected.empty() ? named : GetParam().expected);
    // The comparison above would pass if the label and the entry were both blank, so blank labels
    // are ruled out separately.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), std::string()), 0);
    EXPECT_EQ(window.badTexts(), std::vector<std::string>{});
    window.store().setSelectedItem(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, DetailViewNames, testing::ValuesIn(namesCases()), [](const auto& info) { return caseName(info.param.what); });

TEST(DetailViewNames, ACompsTraitChipsReadNameAndCount)
{
    DetailWindow& window = DetailWindow::instance();
    window.show(compiledIn(palette_test::compiledInData()->comps(), "arcanist-shurima"));
    std::vector<std::string> chips;
    for (QQuickItem* chip : window.all(QStringLiteral("activeTrait"))) {
        QQuickItem* name = window.find(QStringLiteral("activeTraitName"), chip);
        QQuickItem* count = window.find(QStringLiteral("activeTraitCount"), chip);
        ASSERT_TRUE(name && count);
        chips.push_back(name->property("text").toString().toStdString() + " " + count->property("text").toString().toStdString());
    }
    // Has to stop the case, because begin() + 2 below would run past the end with fewer than two
    // chips.
    ASSERT_GE(chips.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(chips.begin(), chips.begin() + 2), (std::vector<std::string>{"Arcanist 3", "Juggernaut 2"}));
    window.store().setSelectedItem(nullptr);
}

TEST(DetailViewSections, ShopOddsTableHasNineLevels)
{
    DetailWindow& window = DetailWindow::instance();
    window.show(compiledIn(palette_test::compiledInData()->gameInfo(), "shop-odds"));
    EXPECT_EQ(window.all(QStringLiteral("tableRow")).size(), 9u);
    // Six headings are the level and the five costs.
    EXPECT_EQ(window.all(QStringLiteral("tableHeading")).size(), 6u);
    // The odds line up in their columns: figures of one width, from Inter Tabular.
    for (QQuickItem* cell : window.all(QStringLiteral("tableCell"))) {
        const QString text = cell->property("text").toString();
        if (!text.endsWith(u'%')) continue;
        // QFontInfo tells which font was really picked, while QFont::family() only repeats the one
        // asked for. If Inter Tabular were not installed, Qt would substitute another family and
        // only this check would notice. The level labels do not end in a percent sign and are
        // skipped.
        EXPECT_EQ(QFontInfo(cell->property("font").value<QFont>()).family(), QStringLiteral("Inter Tabular")) << text.toStdString();
    }
    EXPECT_EQ(window.find(QStringLiteral("button Open on MetaTFT")), nullptr) << "game info has no link button";
    window.store().setSelectedItem(nullptr);
}

TEST(DetailViewKeys, CopyKeyWorksOnlyWithATeamCodeAndEscapeGoesBack)
{
    DetailWindow& window = DetailWindow::instance();
    const auto& set = *palette_test::compiledInData();
    window.show(compiledIn(set.champions(), "tft16_briar"));
    // The interface is shared with the other cases and may already hold notices, so the checks
    // compare with this count and not with zero.
    const std::size_t noticesBefore = static_cast<std::size_t>(window.interface.notifications().rowCount());
    window.press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(static_cast<std::size_t>(window.interface.notifications().rowCount()), noticesBefore) << "a champion has no code";

    window.show(compiledIn(set.comps(), "arcanist-shurima"));
    window.press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_GT(static_cast<std::size_t>(window.interface.notifications().rowCount()), noticesBefore);

    // Escape itself clears the selection here, so this case needs no setSelectedItem(nullptr) at
    // its end.
    window.press(Qt::Key_Escape);
    EXPECT_EQ(window.store().state()->selectedItem, nullptr);
}

// The cards and tips a view builds only once the pointer rests on their tile: each opens on hover and
// closes when the pointer leaves.
struct HoverCase {
    const char* what;
    std::string_view kind;
    std::string_view id;
    const char* hovered;  // the objectName of the first item to hover
    bool onFirstChild;    // hover the item's first child (a stat line's icon)
    const char* cardText; // a text the card shows: counted in the window before and while hovering
};

void PrintTo(const HoverCase& c, std::ostream* out) { *out << c.what; }

// A kind other than "champion" or "trait" is looked up among the comps, so a mistyped kind ends in
// the exception for an unknown id unless a comp happens to have that id.
const Json& recordOfKind(std::string_view kind, std::string_view id)
{
    const auto& set = *palette_test::compiledInData();
    if (kind == "champion") return compiledIn(set.champions(), id);
    if (kind == "trait") return compiledIn(set.traits(), id);
    return compiledIn(set.comps(), id);
}

class DetailViewHover : public testing::TestWithParam<HoverCase> {};

TEST_P(DetailViewHover, ShowsTheCardWhileThePointerRestsOnItsTile)
{
    const HoverCase& c = GetParam();
    DetailWindow& window = DetailWindow::instance();
    window.show(recordOfKind(c.kind, c.id));
    // Counts the texts that contain the card's words. The body may already show the same words, as
    // with an item's name under its tile, so only a change in the count shows that a card opened
    // or closed.
    const auto shown = [&window, &c] {
        const std::vector<QString> texts = window.visibleTexts();
        return static_cast<std::size_t>(std::count_if(texts.begin(), texts.end(),
                                                       [&c](const QString& text) { return text.contains(QString::fromUtf8(c.cardText)); }));
    };
    const std::vector<QQuickItem*> tiles = window.all(QString::fromLatin1(c.hovered));
    ASSERT_FALSE(tiles.empty());
    // A stat line reacts on its icon and not on the whole line, so that case aims at the line's
    // first child. The count before hovering has to be taken before the pointer moves.
    QQuickItem* target = c.onFirstChild ? tiles.front()->childItems().front() : tiles.front();
    const std::size_t before = shown();

    const QPoint center = target->mapToScene({target->width() / 2, target->height() / 2}).toPoint();
    // Two moves to different points give at least one real change of position, wherever the
    // pointer was left before. A single move to the place where it already rests might not count
    // as hovering.
    QTest::mouseMove(&window.view, center - QPoint(1, 1));
    QTest::mouseMove(&window.view, center);
    // Returns as soon as the card shows and gives up after five seconds, so a hover delay does not
    // have to be known here.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown() > before; }, 5000)) << "no card over the hovered " << c.hovered;

    // Moves to the middle of the window's top edge, away from the tile. The count must then return
    // to exactly its old value, and the next case starts without a hovered tile.
    QTest::mouseMove(&window.view, QPoint(window.view.width() / 2, 8));
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown() == before; }, 5000)) << "the card stays after the pointer left";
    window.store().setSelectedItem(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, DetailViewHover,
                         testing::Values(HoverCase{"comp portrait", "comp", "arcanist-shurima", "portraitFrame", false, "Click to view details"},
                                         HoverCase{"comp active trait", "comp", "arcanist-shurima", "activeTrait", false, "Breakpoints: "},
                                         HoverCase{"champion trait chip", "champion", "tft16_briar", "traitChip", false, "Breakpoints: "},
                                         HoverCase{"champion stat icon", "champion", "tft16_briar", "statLine", true, "Health"},
                                         HoverCase{"champion item tile", "champion", "tft16_briar", "itemTile", false, "Last Whisper"},
                                         HoverCase{"trait champion tile", "trait", "TFT16_Sorcerer", "championTile", false, " Cost • "}),
                         [](const auto& info) { return caseName(info.param.what); });

TEST(DetailViewKeys, APortraitInACompOpensItsChampionAndEscapeReturnsToTheSearch)
{
    DetailWindow& window = DetailWindow::instance();
    window.show(compiledIn(palette_test::compiledInData()->comps(), "arcanist-shurima"));
    const std::vector<QQuickItem*> portraits = window.all(QStringLiteral("teamPortrait"));
    ASSERT_FALSE(portraits.empty());
    QQuickItem* frame = window.find(QStringLiteral("portraitFrame"), portraits.front());
    ASSERT_NE(frame, nullptr);
    // Read before the click, because the click replaces the comp's body and the portrait may be
    // destroyed with it.
    const QString championId = portraits.front()->property("championId").toString();
    // The click goes through the window at the middle of the frame, so it also shows that nothing
    // lies over the portrait and takes the click.
    QTest::mouseClick(&window.view, Qt::LeftButton, Qt::NoModifier, frame->mapToScene({frame->width() / 2, frame->height() / 2}).toPoint());
    QTest::qWait(50);
    ASSERT_NE(window.store().state()->selectedItem, nullptr);
    EXPECT_EQ(qorvid::data::recordId(*window.store().state()->selectedItem), championId.toStdString());
    // The splash card belongs to the champion's body, so finding it shows that the view followed
    // the store and did not stay on the comp.
    EXPECT_NE(window.find(QStringLiteral("splashCard")), nullptr);
    // One Escape leads from the champion to the search and not back to the comp it was opened
    // from: the selection is null afterwards.
    window.press(Qt::Key_Escape);
    EXPECT_EQ(window.store().state()->selectedItem, nullptr);
    EXPECT_NE(window.find(QStringLiteral("searchField")) , nullptr);
}

} // namespace
