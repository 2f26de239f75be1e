// StatList and AbilityText rendered offscreen: the texts, colors and icons they show.

#include "data/ability_text.h"
#include "data/json.h"
#include "palette/assets/asset_image_provider.h"
#include "palette/presentation/rich_text.h"
#include "palette/presentation/stat_list_value.h"
#include "tests/support/local_http_server.h"
#include "tests/palette/offscreen_application.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTextDocument>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

Q_IMPORT_QML_PLUGIN(Qorvid_PalettePlugin)

namespace p = qorvid::palette;
using qorvid::data::Json;

namespace {

const char* const aniviaText =
    "Fire an ice shard at target that deals <magicDamage>@ModifiedDamage@&nbsp;(%i:scaleAP%)</magicDamage> magic "
    "damage. If they are <TFTKeyword>Chilled</TFTKeyword>, the damage Critically&nbsp;Strikes.<br><br>"
    "{{TFT_Keyword_Chill}}<br><br>";

// One engine for every test, its stats site on 127.0.0.1 (serving no icon: every stat icon is the
// program's glyph).
struct Views {
    LocalHttpServer statsSite{{.status = 404, .body = {}}};
    QQmlEngine engine;

    Views()
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        p::installAssetTable(engine, {statsSite.baseUrl(), QStringLiteral(":/qorvid/assets")});
    }

    static Views& instance()
    {
        offscreenApplication();
        static auto* views = new Views();
        return *views;
    }
};

// A view in its own offscreen window on the palette's dark panel color.
class Scene {
public:
    // `properties` are set on the view before it shows: the values C++ hands it.
    explicit Scene(const QString& body, const QVariantMap& properties = {}, int width = 420, int height = 200)
    {
        window_.setColor(QColor("#0f172b"));
        window_.resize(width, height);
        QQmlComponent component(&Views::instance().engine);
        component.setData(("import QtQuick\nimport Qorvid.Palette\n" + body).toUtf8(), QUrl(QStringLiteral("qrc:/scene.qml")));
        root_.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!root_) throw std::runtime_error(component.errorString().toStdString());
        for (auto property = properties.begin(); property != properties.end(); ++property)
            root_->setProperty(property.key().toUtf8(), property.value());
        root_->setParentItem(window_.contentItem());
        window_.show();
        if (!QTest::qWaitForWindowExposed(&window_)) throw std::runtime_error("window not exposed");
        QTest::qWait(300);
    }

    QQuickItem* root() const { return root_.get(); }
    // The visible items of that name, in the order the view lays them out.
    QList<QQuickItem*> visible(const char* objectName) const
    {
        QList<QQuickItem*> items;
        collect(root_.get(), QString::fromUtf8(objectName), items);
        return items;
    }
    QImage picture() { return window_.grabWindow(); }

    // Keeps a picture of the scene when QORVID_SCREENSHOT_DIR names a folder.
    void keepScreenshot(const QString& name)
    {
        if (const char* dir = std::getenv("QORVID_SCREENSHOT_DIR"))
            window_.grabWindow().save(QString::fromUtf8(dir) + u'/' + name + QStringLiteral(".png"));
    }

private:
    static void collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& items)
    {
        if (!item->isVisible()) return;
        if (item->objectName() == name) items << item;
        for (QQuickItem* child : item->childItems()) collect(child, name, items);
    }

    QGuiApplication& application_ = offscreenApplication();
    QQuickWindow window_;
    std::unique_ptr<QQuickItem> root_;
};

bool near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

int pixelsNear(const QImage& image, const QColor& color, int tolerance = 20)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (near(image.pixelColor(x, y), color, tolerance)) ++count;
    return count;
}

QColor colorOf(const QQuickItem* item) { return item->property("color").value<QColor>(); }

// A StatList showing what C++ makes of these stats.
QVariantMap statList(const char* stats, bool isRadiant = false)
{
    return {{QStringLiteral("presentation"), QVariant::fromValue(p::statListValue(Json::parse(stats), isRadiant))}};
}

TEST(StatListView, SaysSoWhenThereAreNoStats)
{
    Scene scene(QStringLiteral("StatList {}"), statList(R"({"ad": 0, "hp": null})"));
    const auto message = scene.visible("noStatsText");
    ASSERT_EQ(message.size(), 1);
    EXPECT_EQ(message.front()->property("text").toString(), "No base stats");
    EXPECT_TRUE(message.front()->property("font").value<QFont>().italic());
    EXPECT_EQ(colorOf(message.front()), QColor("#90a1b9"));
    EXPECT_TRUE(scene.visible("statChip").isEmpty());
}

TEST(StatListView, ShowsAnEmptyRowForStatsItCannotShow)
{
    Scene scene(QStringLiteral("StatList {}"), statList(R"({"speed": 3})"));
    EXPECT_TRUE(scene.visible("noStatsText").isEmpty());
    EXPECT_EQ(scene.visible("statChips").size(), 1);
    EXPECT_TRUE(scene.visible("statChip").isEmpty());
}

TEST(StatListView, ShowsChipsInOrderInTheRadiantLook)
{
    for (const bool radiant : {false, true}) {
        Scene scene(QStringLiteral("StatList { width: 400 }"), statList(R"({"crit": 35, "ad": 34.6, "as": 0})", radiant));
        const auto values = scene.visible("statValue");
        ASSERT_EQ(values.size(), 2);
        EXPECT_EQ(values[0]->property("text").toString(), "+35%");
        EXPECT_EQ(values[1]->property("text").toString(), "+35%"); // Attack Damage reads in percent, as the game writes it
        const QColor expected(radiant ? "#fdc700" : "#f1f5f9");
        for (const QQuickItem* value : values) EXPECT_EQ(colorOf(value), expected);
        // The icons show: the crit chance glyph in its red, the attack damage glyph in its orange.
        scene.keepScreenshot(radiant ? QStringLiteral("stat-list-radiant") : QStringLiteral("stat-list"));
        const QImage picture = scene.picture();
        EXPECT_GT(pixelsNear(picture, QColor("#ff6467")), 50);
        EXPECT_GT(pixelsNear(picture, QColor("#ff8904")), 50);
        EXPECT_GT(pixelsNear(picture, expected), 5);
    }
}

TEST(StatListView, KeepsTheOrderOfTheStats)
{
    Scene scene(QStringLiteral("StatList {}"), statList(R"({"mr": 20, "ap": 10})"));
    const auto values = scene.visible("statValue");
    ASSERT_EQ(values.size(), 2);
    EXPECT_EQ(values[0]->property("text").toString(), "+20");
    EXPECT_EQ(values[1]->property("text").toString(), "+10");
}

QString plainText(const QQuickItem* body)
{
    QTextDocument document;
    document.setHtml(body->property("text").toString());
    // Inline images read as object replacement characters.
    return document.toPlainText().remove(QChar::ObjectReplacementCharacter);
}

// An AbilityText showing what C++ renders of this ability text with these variables ("" for none).
QVariantMap ability(const char* text, const char* variables)
{
    const Json map = *variables ? Json::parse(variables) : Json();
    return {{QStringLiteral("fullText"), p::abilityRichText(qorvid::data::tokenizeAbilityText(text, map.is_null() ? nullptr : &map))}};
}

TEST(AbilityTextView, DrawsAniviaWithColoredDamageAndAnIcon)
{
    Scene scene(QStringLiteral("AbilityText { width: 400 }"), ability(aniviaText, R"({"Damage": [0, 325, 455, 650, 845, 200, 240]})"));
    const auto bodies = scene.visible("abilityBody");
    ASSERT_EQ(bodies.size(), 1);
    const QString shown = plainText(bodies.front());
    EXPECT_TRUE(shown.startsWith("Fire an ice shard at target that deals 325/455/650")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("magic damage. If they are Chilled, the damage Critically Strikes.")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("Chill: Reduce Attack Speed")) << shown.toStdString();
    EXPECT_EQ(colorOf(bodies.front()), QColor("#f1f5f9"));

    scene.keepScreenshot(QStringLiteral("ability-text-anivia"));
    const QImage picture = scene.picture();
    EXPECT_GT(pixelsNear(picture, QColor("#2ea8c0")), 20);   // the magic damage amount
    EXPECT_GT(pixelsNear(picture, QColor("#f1f5f9")), 100);  // the light text
    // The ability power icon: its glyph color at 85% over the panel.
    const QColor ap("#51a2ff");
    const QColor panel("#0f172b");
    const QColor faded(qRound(ap.red() * 0.85 + panel.red() * 0.15), qRound(ap.green() * 0.85 + panel.green() * 0.15),
                       qRound(ap.blue() * 0.85 + panel.blue() * 0.15));
    EXPECT_GT(pixelsNear(picture, faded, 12), 40);
}

TEST(AbilityTextView, ColorsHealsAndBonusesByTheirStat)
{
    Scene scene(QStringLiteral("AbilityText { width: 400 }"),
        ability("Heal <scaleHealth>@Heal@</scaleHealth> and gain <TFTBonus>@Armor@ (%i:scaleArmor%)</TFTBonus>",
            R"({"Heal": [0, 200, 200, 200], "Armor": [0, 30, 30, 30]})"));
    const QImage picture = scene.picture();
    EXPECT_GT(pixelsNear(picture, QColor("#00cc00")), 10);
    EXPECT_GT(pixelsNear(picture, QColor("#ffd700")), 10);
    EXPECT_EQ(plainText(scene.visible("abilityBody").front()).simplified(), "Heal 200 and gain 30");
}

TEST(AbilityTextView, WithoutVariablesShowsThePlainWords)
{
    Scene scene(QStringLiteral("AbilityText { width: 400 }"),
        ability("Deal <magicDamage>@Damage@ (%i:scaleAP%)</magicDamage> magic damage.", ""));
    EXPECT_EQ(plainText(scene.visible("abilityBody").front()).simplified(), "Deal magic damage.");
}

} // namespace
