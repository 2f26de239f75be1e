// The result rows and the champion portrait rendered offscreen with the compiled-in set data: their texts,
// colors and what shows when, and that their buttons act without choosing the row.

#include "data/compiled_in_set_data.h"
#include "data/record.h"
#include "data/record_kind.h"
#include "palette/assets/asset_catalog.h"
#include "palette/assets/asset_image_provider.h"
#include "palette/presentation/palette_qml_types.h"
#include "palette/rows/row_services.h"
#include "state/app_store.h"
#include "state/memory_storage.h"
#include "state/resources_catalog.h"

#include "tests/state/fixed_clock.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTextDocument>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>

Q_IMPORT_QML_PLUGIN(Qorvid_PalettePlugin)

namespace p = qorvid::palette;
using qorvid::data::Json;
using p::RowKind;

namespace {

QGuiApplication& application()
{
    static int argc = 1;
    static char name[] = "qorvid_result_rows_view_tests";
    static char* argv[] = {name, nullptr};
    static auto* app = new QGuiApplication(argc, argv);
    return *app;
}

// The parts the rows read, shared by every test: one engine, the store with the compiled-in set data, the
// asset table and the row services.
struct Interface {
    FixedClock clock{1'700'000'000'000};
    qorvid::state::MemoryStorage storage;
    qorvid::state::AppStore store{storage, clock, "Linux"};
    std::vector<qorvid::palette::links::OutsideLink> opened;
    QQmlEngine engine;
    p::RowServices rows{{store, clock, [this](const qorvid::palette::links::OutsideLink& link) { opened.push_back(link); }}};

    Interface()
    {
        store.setData(qorvid::data::makeSetData(qorvid::data::loadCompiledInSetData()), 1);
        engine.addImportPath(QStringLiteral("qrc:/"));
        p::installAssetTable(engine, {QStringLiteral("http://127.0.0.1:9"), QStringLiteral(":/qorvid/assets")});
        p::AssetCatalog::of(engine)->publish(*store.state()->data);
        p::offerToQml(engine, rows);
    }

    static Interface& instance()
    {
        application();
        static auto* shared = new Interface();
        return *shared;
    }
};

const Json& recordOf(const qorvid::data::RecordViews& views, std::string_view id)
{
    for (const auto& view : views)
        if (qorvid::data::recordId(*view.record) == id) return *view.record;
    throw std::runtime_error("no record " + std::string(id));
}

const qorvid::data::SetData& setData() { return *Interface::instance().store.state()->data; }

// A row (or any snippet) in its own offscreen window, inside a frame that counts the taps that reach it,
// as the palette's list entry would choose the row.
class Scene {
public:
    explicit Scene(const QString& body, int width = 760, int height = 120, const std::optional<p::RowValue>& row = {})
    {
        Interface& ui = ui_;
        window_.setColor(QColor("#0f172b"));
        window_.resize(width, height);
        QQmlComponent component(&ui.engine);
        component.setData(("import QtQuick\nimport Qorvid.Palette\nItem {\n"
                           "  id: frame\n  property int taps: 0\n  width: " + QString::number(width)
                              + "\n  height: " + QString::number(height)
                              + "\n  TapHandler { onTapped: frame.taps++ }\n" + body + "\n}\n")
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/scene.qml")));
        root_.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!root_) throw std::runtime_error(component.errorString().toStdString());
        if (row) subject()->setProperty("row", QVariant::fromValue(*row));
        root_->setParentItem(window_.contentItem());
        window_.show();
        if (!QTest::qWaitForWindowExposed(&window_)) throw std::runtime_error("window not exposed");
        settle();
    }

    // Items by object name in the visual tree (items that repeaters create have no QObject parent).
    QQuickItem* find(const char* objectName) const
    {
        const QList<QQuickItem*> all = named(root_.get(), QString::fromUtf8(objectName));
        return all.isEmpty() ? nullptr : all.front();
    }
    QList<QQuickItem*> findAll(const char* objectName) const
    {
        QList<QQuickItem*> visible;
        for (QQuickItem* item : named(root_.get(), QString::fromUtf8(objectName)))
            if (item->isVisible()) visible.append(item);
        return visible;
    }
    QQuickItem* root() const { return root_.get(); }
    int taps() const { return root_->property("taps").toInt(); }
    QObject* subject() const { return root_->findChild<QObject*>(QStringLiteral("subject")); }
    void set(const char* property, const QVariant& value)
    {
        subject()->setProperty(property, value);
        settle();
    }

    // Lets images load and animations finish.
    void settle(int ms = 400) { QTest::qWait(ms); }

    void click(QQuickItem* item)
    {
        const QPointF center = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window_, Qt::LeftButton, Qt::NoModifier, center.toPoint());
        settle(100);
    }
    void hover(QQuickItem* item)
    {
        const QPointF center = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseMove(&window_, center.toPoint() - QPoint(1, 1));
        QTest::mouseMove(&window_, center.toPoint());
        settle(500);
    }

    QColor pixel(QQuickItem* item, QPointF at)
    {
        const QImage image = window_.grabWindow();
        const QPointF scene = item->mapToScene(at) * window_.devicePixelRatio();
        return image.pixelColor(scene.toPoint());
    }

    QImage grab() { return window_.grabWindow(); }

    // Keeps a picture of the scene when QORVID_SCREENSHOT_DIR names a folder.
    void keepScreenshot(const QString& name)
    {
        if (const char* dir = std::getenv("QORVID_SCREENSHOT_DIR"))
            window_.grabWindow().save(QString::fromUtf8(dir) + u'/' + name + QStringLiteral(".png"));
    }

private:
    static QList<QQuickItem*> named(QQuickItem* item, const QString& objectName)
    {
        QList<QQuickItem*> found;
        for (QQuickItem* child : item->childItems()) {
            if (child->objectName() == objectName) found.append(child);
            found += named(child, objectName);
        }
        return found;
    }

    Interface& ui_ = Interface::instance(); // before the window: the application comes first
    QQuickWindow window_;
    std::unique_ptr<QQuickItem> root_;
};

// The row view the result list shows for each kind.
QString rowViewOf(RowKind kind)
{
    switch (kind) {
    case RowKind::Champion: return QStringLiteral("ChampionRow");
    case RowKind::Item: return QStringLiteral("ItemRow");
    case RowKind::Augment: return QStringLiteral("AugmentRow");
    case RowKind::Trait: return QStringLiteral("TraitRow");
    case RowKind::Comp: return QStringLiteral("CompRow");
    case RowKind::GameInfo: return QStringLiteral("GameInfoRow");
    case RowKind::Resource: return QStringLiteral("ResourceRow");
    }
    return {};
}

// A result row of the record in a scene of its own.
class RowScene : public Scene {
public:
    RowScene(RowKind kind, const Json& record, const QString& extra = {}, int height = 120)
        : Scene(QStringLiteral("%1 { objectName: \"subject\"; width: parent.width; %2 }").arg(rowViewOf(kind), extra), 760,
                height, Interface::instance().rows.row(kind, record))
    {
    }
};

QString textOf(QQuickItem* item) { return item ? item->property("text").toString() : QString(); }
QColor colorOf(QQuickItem* item) { return item ? item->property("color").value<QColor>() : QColor(); }
QColor borderColorOf(QQuickItem* item)
{
    const QObject* border = item ? item->property("border").value<QObject*>() : nullptr;
    return border ? border->property("color").value<QColor>() : QColor();
}

// Colors of drawn pixels, allowing for antialiasing and gradient steps.
bool near(const QColor& drawn, const QColor& expected, int tolerance = 6)
{
    return std::abs(drawn.red() - expected.red()) <= tolerance && std::abs(drawn.green() - expected.green()) <= tolerance
        && std::abs(drawn.blue() - expected.blue()) <= tolerance;
}

TEST(ChampionRowView, TitleTraitsPillAndHoverButtons)
{
    RowScene scene(RowKind::Champion, recordOf(setData().champions(), "tft16_missfortune"));
    EXPECT_EQ(textOf(scene.find("rowTitle")), "Miss Fortune");
    EXPECT_EQ(colorOf(scene.find("rowTitle")), QColor("#e2e8f0"));
    const QQuickItem* traits = scene.find("traitNames");
    ASSERT_TRUE(traits);
    QStringList names;
    for (QQuickItem* child : traits->childItems())
        if (!child->property("text").isNull()) names << child->property("text").toString();
    EXPECT_EQ(names, (QStringList{"Bilgewater", "Gunslinger"}));
    QQuickItem* pill = scene.find("kindPill");
    EXPECT_EQ(pill->property("label").toString(), "Champion");
    EXPECT_EQ(colorOf(pill), QColor("#1d293d"));
    EXPECT_EQ(scene.find("favoriteButton")->opacity(), 0.0);
    EXPECT_EQ(scene.find("linkButton")->opacity(), 0.0);

    scene.set("hovered", true);
    EXPECT_EQ(scene.find("favoriteButton")->opacity(), 1.0);
    EXPECT_EQ(scene.find("linkButton")->opacity(), 1.0);
    EXPECT_EQ(colorOf(scene.find("rowTitle")), QColor("#ffffff"));
    EXPECT_EQ(scene.find("rowLayout")->x(), 16.0); // slid 4 px to the right
    scene.keepScreenshot("champion-row-hovered");

    scene.set("hovered", false);
    scene.set("highlighted", true);
    EXPECT_EQ(colorOf(scene.find("rowTitle")), QColor("#ffffff"));
    EXPECT_EQ(scene.find("rowLayout")->x(), 12.0);
}

// Names from data are text, never markup: the tags show as typed, so no picture is fetched, no link made
// and no row restyled by a document.
TEST(ResultRowViews, MarkupInANameShowsAsLiteralText)
{
    const QString markup = QStringLiteral(R"(<b>B</b><img src="http://127.0.0.1:9/x.png"><a href="h">a</a>)");
    const struct {
        RowKind kind;
        const qorvid::data::RecordViews& records;
    } cases[] = {{RowKind::Champion, setData().champions()}, {RowKind::Item, setData().items()},
                 {RowKind::Augment, setData().augments()}, {RowKind::Trait, setData().traits()}};
    for (const auto& c : cases) {
        Json record = *c.records.front().record;
        record["name"] = markup.toStdString();
        RowScene scene(c.kind, record);
        QQuickItem* title = scene.find("rowTitle");
        ASSERT_TRUE(title);
        EXPECT_EQ(textOf(title), markup);
        // Drawn as the literal string (perhaps cut short by the row): nearly as wide as its characters, where
        // markup would draw "Ba" and a picture.
        const QFontMetricsF metrics(title->property("font").value<QFont>());
        EXPECT_GT(title->property("contentWidth").toReal(), 0.75 * metrics.horizontalAdvance(markup));
    }
}

TEST(ChampionRowView, CostFrameAndUnlockMarker)
{
    RowScene locked(RowKind::Champion, recordOf(setData().champions(), "tft16_brock"));
    QQuickItem* frame = locked.find("leadingFrame");
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(near(locked.pixel(frame, {1, 20}), QColor(184, 163, 28))); // costColor of 5
    EXPECT_TRUE(locked.find("unlockMarker")->isVisible());
    locked.keepScreenshot("champion-row-unlockable");

    RowScene plain(RowKind::Champion, recordOf(setData().champions(), "tft16_sion"));
    EXPECT_FALSE(plain.find("unlockMarker")->isVisible());
    EXPECT_TRUE(near(plain.pixel(plain.find("leadingFrame"), {1, 20}), QColor(34, 197, 94))); // costColor of 2
}

TEST(ChampionRowView, UnlockConditionsCardWhileHovered)
{
    RowScene scene(RowKind::Champion, recordOf(setData().champions(), "tft16_baronnashor"), {}, 300);
    QObject* card = scene.root()->findChild<QObject*>(QStringLiteral("unlockCard"));
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->property("visible").toBool());
    scene.set("hovered", true);
    EXPECT_TRUE(QTest::qWaitFor([card] { return card->property("opened").toBool(); }, 3000));
    QStringList lines;
    for (QQuickItem* line : card->property("contentItem").value<QQuickItem*>()->childItems())
        if (!line->property("text").toString().isEmpty()) lines << line->property("text").toString();
    EXPECT_EQ(lines, (QStringList{"Unlock Conditions", "• Reach player level 10", "• Have 7 different Void champions on your board"}));
    scene.keepScreenshot("champion-row-unlock-card");

    RowScene plain(RowKind::Champion, recordOf(setData().champions(), "tft16_sion"), QStringLiteral("hovered: true"));
    plain.settle();
    EXPECT_FALSE(plain.root()->findChild<QObject*>(QStringLiteral("unlockCard"))->property("visible").toBool());
}

TEST(ChampionRowView, StarTogglesTheFavoriteWithoutChoosingTheRow)
{
    Interface& ui = Interface::instance();
    const Json& sion = recordOf(setData().champions(), "tft16_sion");
    RowScene scene(RowKind::Champion, sion, QStringLiteral("hovered: true"));
    QQuickItem* star = scene.find("favoriteStar");
    EXPECT_FALSE(star->property("filled").toBool());
    EXPECT_EQ(colorOf(star), QColor("#90a1b9"));

    scene.click(scene.find("favoriteButton"));
    ASSERT_EQ(ui.store.state()->favorites->size(), 1u);
    EXPECT_EQ(*ui.store.state()->favorites->front(),
              (Json{{"id", "tft16_sion"}, {"type", "champion"}, {"name", "Sion"}, {"timestamp", 1'700'000'000'000}}));
    EXPECT_TRUE(star->property("filled").toBool());
    EXPECT_EQ(colorOf(star), QColor("#fdc700"));
    EXPECT_EQ(scene.taps(), 0);
    scene.keepScreenshot("champion-row-favorite");

    scene.click(scene.find("favoriteButton"));
    EXPECT_TRUE(ui.store.state()->favorites->empty());
    EXPECT_FALSE(star->property("filled").toBool());
    EXPECT_EQ(scene.taps(), 0);

    scene.click(scene.find("rowTitle"));
    EXPECT_EQ(scene.taps(), 1);
}

TEST(RowLinkButtons, OpenTheRowsPageHidingTheWindowExceptForComps)
{
    Interface& ui = Interface::instance();
    ui.opened.clear();
    RowScene champion(RowKind::Champion, recordOf(setData().champions(), "tft16_missfortune"), QStringLiteral("hovered: true"));
    champion.click(champion.find("linkButton"));
    EXPECT_EQ(champion.taps(), 0);

    const Json& comp = *setData().comps().front().record;
    RowScene compScene(RowKind::Comp, comp, QStringLiteral("hovered: true"));
    compScene.click(compScene.find("linkButton"));
    EXPECT_EQ(compScene.taps(), 0);

    ASSERT_EQ(ui.opened.size(), 2u);
    EXPECT_TRUE(ui.opened[0].url.ends_with("/units/MissFortune"));
    EXPECT_TRUE(ui.opened[0].hidesWindowFirst);
    EXPECT_EQ(ui.opened[1].url, qorvid::data::stringField(comp, "link"));
    EXPECT_FALSE(ui.opened[1].hidesWindowFirst);
}

TEST(AugmentRowView, TierPillRatingBadgeAndDescription)
{
    Json gold = *setData().augments().front().record;
    gold["tier"] = "gold";
    gold["rating"] = "S";
    RowScene scene(RowKind::Augment, gold);
    QQuickItem* tier = scene.find("tierPill");
    EXPECT_EQ(tier->property("label").toString(), "Gold");
    EXPECT_EQ(colorOf(tier).name(QColor::HexArgb), "#33f0b100");
    QQuickItem* badge = scene.find("ratingBadge");
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(borderColorOf(badge), QColor("#f0b100"));
    EXPECT_FALSE(textOf(scene.find("rowSubtitle")).isEmpty());
    EXPECT_EQ(scene.find("rowSubtitle")->property("lineCount").toInt(), 1);
    scene.keepScreenshot("augment-row");

    gold["tier"] = "bronze";
    gold.erase("rating");
    RowScene silver(RowKind::Augment, gold);
    EXPECT_EQ(colorOf(silver.find("tierPill")).name(QColor::HexArgb), "#336a7282");
    EXPECT_FALSE(silver.find("ratingBadge")->isVisible());
}

TEST(ItemRowView, IconWithItsBorderTreatment)
{
    RowScene mythic(RowKind::Item, recordOf(setData().items(), "tft_item_infinityedge"));
    EXPECT_EQ(textOf(mythic.find("rowTitle")), "Infinity Edge");
    EXPECT_EQ(mythic.find("rowTitle")->mapToScene({0, 0}).x(), 12 + 40 + 12); // right after the icon
    EXPECT_TRUE(mythic.find("itemBorder")->property("source").toString().endsWith("BorderTreatmentMythic.png"));
    EXPECT_TRUE(mythic.find("itemPicture")->isVisible());
    mythic.keepScreenshot("item-row");

    RowScene artifact(RowKind::Item, recordOf(setData().items(), "tft_item_artifact_fishbones"));
    EXPECT_TRUE(artifact.find("itemBorder")->property("source").toString().endsWith("BorderTreatmentOrnn.png"));
}

TEST(TraitRowView, TypeBreakpointsAndAccessibleLabel)
{
    const Json& trait = *setData().traits().front().record;
    RowScene scene(RowKind::Trait, trait);
    EXPECT_EQ(textOf(scene.find("traitType")), "Team-up") << "the first trait is a team-up of two champions";
    EXPECT_EQ(textOf(scene.find("rowSubtitle")), "2 breakpoint") << "the first trait has one breakpoint, at 2 units";
    scene.keepScreenshot("trait-row");
}

TEST(CompRowView, TierBadgeAndDecodedTeam)
{
    Json comp = *setData().comps().front().record;
    comp["tier"] = "X";
    RowScene scene(RowKind::Comp, comp, {}, 140);
    QQuickItem* badge = scene.find("compTierBadge");
    EXPECT_TRUE(badge->isVisible());
    EXPECT_TRUE(near(scene.pixel(badge, {16, 1}), QColor("#12ffdd"))) << scene.pixel(badge, {16, 1}).name().toStdString();
    EXPECT_TRUE(near(scene.pixel(badge, {16, 30}), QColor("#00e7ff"))) << scene.pixel(badge, {16, 30}).name().toStdString();
    const QList<QQuickItem*> badges = scene.findAll("starBadge");
    EXPECT_TRUE(badges.isEmpty()); // decoded units carry one star
    EXPECT_GT(scene.findAll("portraitFrame").size(), 0);
    EXPECT_FALSE(scene.find("rowTitle")->property("truncated").toBool());
    scene.keepScreenshot("comp-row");

    EXPECT_EQ(scene.find("favoriteButton")->opacity(), 0.0);
    Interface::instance().rows.toggleFavorite(p::RowKinds::Comp, QString::fromStdString(comp["id"].get<std::string>()), "Comp");
    scene.settle();
    EXPECT_EQ(scene.find("favoriteButton")->opacity(), 1.0); // a favorite comp keeps its star in view
    Interface::instance().rows.toggleFavorite(p::RowKinds::Comp, QString::fromStdString(comp["id"].get<std::string>()), "Comp");

    comp["tier"] = "D";
    RowScene noBadge(RowKind::Comp, comp, {}, 140);
    EXPECT_FALSE(noBadge.find("compTierBadge")->isVisible());
}

TEST(CompRowView, PortraitClickOpensTheChampionNotTheComp)
{
    Interface& ui = Interface::instance();
    ui.store.setSelectedItem(nullptr);
    const Json& comp = *setData().comps().front().record;
    RowScene scene(RowKind::Comp, comp, {}, 140);
    const QList<QQuickItem*> frames = scene.findAll("portraitFrame");
    ASSERT_FALSE(frames.isEmpty());
    scene.click(frames.front());
    ASSERT_TRUE(ui.store.state()->selectedItem);
    EXPECT_TRUE(qorvid::data::isChampion(*ui.store.state()->selectedItem));
    EXPECT_EQ(scene.taps(), 0);
    ui.store.setSelectedItem(nullptr);
}

TEST(GameInfoRowView, PillAndDescriptionLightUpWhenHighlighted)
{
    const Json& entry = *setData().gameInfo().front().record;
    RowScene scene(RowKind::GameInfo, entry);
    EXPECT_EQ(colorOf(scene.find("kindPill")), QColor("#1d293d"));
    EXPECT_EQ(colorOf(scene.find("rowSubtitle")), QColor("#90a1b9"));
    EXPECT_EQ(colorOf(scene.find("leadingIcon")), QColor("#51a2ff"));
    EXPECT_FALSE(scene.find("favoriteButton"));
    scene.set("highlighted", true);
    EXPECT_EQ(colorOf(scene.find("kindPill")), QColor("#314158"));
    EXPECT_EQ(colorOf(scene.find("rowSubtitle")), QColor("#f1f5f9"));
    scene.keepScreenshot("gameinfo-row-highlighted");
}

TEST(ResourceRowView, CategoryColorsAndLinkGlyph)
{
    const Json& resource = qorvid::state::resourceCatalog().front();
    RowScene scene(RowKind::Resource, resource);
    QQuickItem* pill = scene.find("kindPill");
    EXPECT_EQ(pill->property("label").toString(), "Stats");
    EXPECT_EQ(colorOf(pill).name(QColor::HexArgb), "#332b7fff");
    EXPECT_EQ(colorOf(scene.find("leadingIcon")), QColor("#51a2ff"));
    EXPECT_FALSE(textOf(scene.find("leadingIcon")).isEmpty());
    EXPECT_EQ(scene.find("titleLinkIcon")->opacity(), 0.0);
    scene.set("highlighted", true);
    EXPECT_EQ(scene.find("titleLinkIcon")->opacity(), 1.0);
    EXPECT_GE(scene.find("titleLinkIcon")->x(), scene.find("rowTitle")->x() + scene.find("rowTitle")->width());
    EXPECT_EQ(colorOf(scene.find("rowSubtitle")), QColor("#cad5e2"));
    scene.keepScreenshot("resource-row-highlighted");

    Json unknownIcon = resource;
    unknownIcon["icon"] = "NoSuchGlyph";
    RowScene globe(RowKind::Resource, unknownIcon);
    EXPECT_FALSE(textOf(globe.find("leadingIcon")).isEmpty());
}

QString portraitScene(const QString& fields)
{
    return QStringLiteral("ChampionPortrait { objectName: \"subject\"; x: 20; y: 30; %1 }").arg(fields);
}

QString plainTextOf(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText().simplified();
}

// The runs of pixel rows inside `area` that hold anything but `background`: one run per line of text.
QList<std::pair<int, int>> inkedRowRuns(const QImage& image, const QRect& area, const QColor& background)
{
    QList<std::pair<int, int>> runs;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool inked = false;
        for (int x = area.left(); x <= area.right() && !inked; ++x) inked = !near(image.pixelColor(x, y), background, 24);
        if (!inked) continue;
        if (!runs.isEmpty() && runs.back().second == y - 1) runs.back().second = y;
        else runs.append({y, y});
    }
    return runs;
}

TEST(ChampionPortraitView, StarBadgeStripsAndCostFrame)
{
    Scene two(QStringLiteral("ChampionPortrait { objectName: \"subject\"; x: 20; y: 200; championId: \"tft16_sion\"; championName: \"Sion\"; cost: 2; stars: 2; size: \"lg\";"
                                           "items: [\"tft_item_infinityedge\", \"tft_item_deathblade\", \"tft_item_bluebuff\", \"tft_item_warmogsarmor\"] }"),
              420, 280);
    QQuickItem* badge = two.find("starBadge");
    ASSERT_TRUE(badge);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(badge->childItems().front()->property("text").toString(), QStringLiteral("2★"));
    EXPECT_EQ(two.findAll("itemStrip").size(), 3);
    EXPECT_EQ(two.find("portraitFrame")->width(), 64.0);
    EXPECT_TRUE(near(two.pixel(two.find("portraitBorder"), {1, 32}), QColor("#05df72")));
    two.keepScreenshot("portrait-lg-two-stars");

    QQuickItem* firstStrip = two.findAll("itemStrip").front();
    two.hover(firstStrip);
    QObject* card = firstStrip->findChild<QObject*>(QStringLiteral("itemCard"));
    ASSERT_TRUE(card);
    EXPECT_TRUE(QTest::qWaitFor([card] { return card->property("opened").toBool(); }, 3000));
    const QList<QQuickItem*> lines = card->property("contentItem").value<QQuickItem*>()->childItems();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0]->property("text").toString(), "Infinity Edge");
    EXPECT_TRUE(lines[2]->property("text").toString().contains("critically strike"));
    // The champion's card is built on the first hover of the picture; over a strip it stays shut or unbuilt.
    const QObject* championCard = two.root()->findChild<QObject*>(QStringLiteral("championCard"));
    EXPECT_TRUE(!championCard || !championCard->property("visible").toBool());
    two.keepScreenshot("portrait-item-card");

    Scene unknownItem(portraitScene(QStringLiteral("championId: \"tft16_sion\"; championName: \"Sion\"; cost: 11;"
                                                   "items: [\"tft_item_infinityedge\", \"no_such_item\", \"tft_item_bluebuff\"]")),
                      200, 140);
    EXPECT_EQ(unknownItem.findAll("itemStrip").size(), 2);
    EXPECT_FALSE(unknownItem.find("starBadge")->isVisible());
    EXPECT_TRUE(near(unknownItem.pixel(unknownItem.find("portraitBorder"), {1, 24}), QColor("#314158")));
}

TEST(ChampionPortraitView, HoverBorderNameAndUnknownChampion)
{
    Scene scene(QStringLiteral("ChampionPortrait { objectName: \"subject\"; x: 40; y: 190; championId: \"tft16_brock\";"
                               "championName: \"Brock\"; cost: 5; showName: true }"), 420, 280);
    EXPECT_TRUE(scene.find("unlockMarker")->isVisible());
    EXPECT_TRUE(scene.find("portraitName")->isVisible());
    EXPECT_EQ(colorOf(scene.find("portraitName")), QColor("#90a1b9"));
    scene.hover(scene.find("portraitFrame"));
    EXPECT_EQ(borderColorOf(scene.find("portraitBorder")), QColor("#00d3f2"));
    QObject* card = scene.root()->findChild<QObject*>(QStringLiteral("championCard"));
    ASSERT_TRUE(card);
    EXPECT_TRUE(QTest::qWaitFor([card] { return card->property("opened").toBool(); }, 3000));
    QStringList lines;
    QColor hint;
    for (QQuickItem* line : card->property("contentItem").value<QQuickItem*>()->childItems()) {
        if (line->property("text").toString().isEmpty() || line->objectName() == "cardAbility") continue;
        lines << line->property("text").toString();
        hint = colorOf(line);
    }
    EXPECT_EQ(lines, (QStringList{"Unlock: Gather 500 Ixtal Sunshards", "Click to view details"}));
    EXPECT_EQ(hint, QColor("#62748e"));
    scene.keepScreenshot("portrait-hover-card");

    // Brock's long ability ends after three whole lines with an ellipsis, nothing clips a line, and the
    // unlock line starts below the ability.
    QQuickItem* content = card->property("contentItem").value<QQuickItem*>();
    QQuickItem* ability = nullptr;
    QQuickItem* unlock = nullptr;
    for (QQuickItem* line : content->childItems()) {
        if (line->objectName() == "cardAbility") ability = line;
        if (line->property("text").toString().startsWith(QStringLiteral("Unlock: "))) unlock = line;
    }
    ASSERT_TRUE(ability);
    ASSERT_TRUE(unlock);
    QQuickItem* body = ability->findChild<QQuickItem*>(QStringLiteral("abilityBody"));
    ASSERT_TRUE(body);
    EXPECT_TRUE(ability->property("truncated").toBool());
    const QString shown = plainTextOf(textOf(body));
    ASSERT_TRUE(shown.endsWith(QStringLiteral("…")));
    EXPECT_TRUE(plainTextOf(ability->property("fullText").toString()).startsWith(shown.chopped(1).trimmed()));
    EXPECT_EQ(ability->height(), body->height());
    for (QQuickItem* item = body; item != content; item = item->parentItem())
        EXPECT_FALSE(item->clip());
    const QRectF abilityArea = ability->mapRectToScene(QRectF(0, 0, ability->width(), ability->height()));
    const QRectF unlockArea = unlock->mapRectToScene(QRectF(0, 0, unlock->width(), unlock->height()));
    EXPECT_GE(unlockArea.top(), abilityArea.bottom());
    const QImage picture = scene.grab();
    const QList<std::pair<int, int>> inkedLines = inkedRowRuns(picture, abilityArea.toAlignedRect(), QColor("#1d293d"));
    ASSERT_EQ(inkedLines.size(), 3);
    // Blank rows part the ability's last line from the unlock line.
    const QRect gap(QPoint(int(abilityArea.left()), int(std::ceil(abilityArea.bottom()))),
                    QPoint(int(abilityArea.right()), int(unlockArea.top()) - 1));
    EXPECT_GE(gap.height(), 2);
    EXPECT_TRUE(inkedRowRuns(picture, gap, QColor("#1d293d")).isEmpty());
    scene.keepScreenshot("portrait-hover-card-long-ability");

    Interface& ui = Interface::instance();
    ui.store.setSelectedItem(nullptr);
    Scene unknown(portraitScene(QStringLiteral("championId: \"tft16_nobody\"; championName: \"Nobody\"; cost: 3")), 200, 140);
    unknown.click(unknown.find("portraitFrame"));
    EXPECT_FALSE(ui.store.state()->selectedItem);
    EXPECT_EQ(unknown.taps(), 0);

    Scene passive(portraitScene(QStringLiteral("championId: \"tft16_sion\"; championName: \"Sion\"; cost: 2; stars: 3; interactive: false")), 200, 140);
    passive.click(passive.find("portraitFrame"));
    EXPECT_FALSE(ui.store.state()->selectedItem);
    EXPECT_EQ(passive.taps(), 1); // a portrait that is not interactive leaves the click to what is around it
    EXPECT_EQ(passive.root()->findChild<QObject*>("subject")->property("info").value<p::PortraitValue>().tooltip,
              QStringLiteral("Sion (3★)"));
}

TEST(ItemIconView, SizesAndNoPictureWithoutImage)
{
    Scene scene(QStringLiteral("ItemIcon { objectName: \"subject\"; size: \"lg\"; item: ({id: \"tft_item_bluebuff\", imageUrl: \"\"}) }"), 200, 140);
    EXPECT_EQ(scene.find("subject")->width(), 96.0);
    EXPECT_FALSE(scene.find("itemPicture")->isVisible());
    EXPECT_FALSE(scene.find("itemBorder")->isVisible());
}

} // namespace
