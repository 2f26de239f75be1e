// The asset table's image provider, as the views load from it offscreen: data paths answer stand-ins,
// shipped files win over them, unknown paths fail, and stat icons come from the stats site when it
// answers and are the program's own glyphs otherwise.

#include "data/asset_paths.h"
#include "data/build_settings.h"
#include "data/set_data.h"
#include "palette/assets/asset_catalog.h"
#include "palette/assets/asset_image_provider.h"
#include "palette/assets/asset_url.h"
#include "tests/support/local_http_server.h"
#include "tests/palette/offscreen_application.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace p = qorvid::palette;
namespace d = qorvid::data;
using d::Json;

namespace {

const char* const magentaSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect width="10" height="10" fill="#ff00ff"/></svg>)";

d::SetDataPtr smallSet()
{
    return d::makeSetData(Json::parse(R"({
        "setNumber": 16, "setName": "Test",
        "champions": [{"id": "tft16_briar", "name": "Briar", "cost": 5, "imageUrl": "/images/champions/tft16_briar.png"}],
        "items": [{"id": "tft_item_infinityedge", "name": "Infinity Edge", "recipe": [], "imageUrl": "/images/items/TFT_Item_InfinityEdge.png"}],
        "augments": [{"id": "TFT16_Augment_A", "name": "Artillery", "tier": "silver", "imageUrl": "/images/augments/artillery.png"}],
        "traits": [{"id": "TFT16_Brawler", "name": "Bruiser", "breakpoints": [2], "imageUrl": "/images/traits/tft16_brawler.png"}]
    })"));
}

// One engine with the asset table, its files in a temporary folder and its stats site on 127.0.0.1.
class AssetTable : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(files_.isValid());
        server_.respondAt("/icons/AD.svg", {.body = magentaSvg, .contentType = "image/svg+xml"});
        server_.respondAt("/icons/AP.svg", {.body = "<html>not an image</html>", .contentType = "text/html"});
        p::installAssetTable(engine_, {server_.baseUrl(), files_.path()});
        p::AssetCatalog::of(engine_)->publish(*smallSet());
        window_.resize(200, 200);
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    // Loads `url` into an Image of `size` and returns its status once loading is over, with the picture.
    struct Loaded {
        int status = 0;  // Image.Ready is 1, Image.Error is 3
        QImage image;
    };
    Loaded load(const QUrl& url, QSize size = {64, 64})
    {
        QQmlComponent component(&engine_);
        component.setData(QStringLiteral("import QtQuick\nImage { asynchronous: true; width: %1; height: %2; "
                                         "sourceSize.width: %1; sourceSize.height: %2 }")
                              .arg(size.width())
                              .arg(size.height())
                              .toUtf8(),
                          QUrl());
        std::unique_ptr<QQuickItem> image(qobject_cast<QQuickItem*>(component.create()));
        if (!image) throw std::runtime_error(component.errorString().toStdString());
        image->setParentItem(window_.contentItem());
        image->setProperty("source", url);
        if (!QTest::qWaitFor([&] { return image->property("status").toInt() != 2; }, 10000)) // 2: Loading
            throw std::runtime_error("the image was still loading after 10 s: " + url.toString().toStdString());
        Loaded loaded{image->property("status").toInt(), {}};
        if (loaded.status == 1) {
            QTest::qWait(50);
            loaded.image = window_.grabWindow().copy(0, 0, size.width(), size.height());
        }
        image->setParentItem(nullptr);
        return loaded;
    }

    QUrl asset(const char* path) { return p::resolveAssetUrl(QString::fromUtf8(path)); }

    QGuiApplication& application_ = offscreenApplication();
    QTemporaryDir files_;
    LocalHttpServer server_{{.status = 404, .body = {}}};
    QQmlEngine engine_;
    QQuickWindow window_;
};

bool near(const QColor& a, const QColor& b, int tolerance = 24)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Whether any pixel of the picture is close to `color`.
bool shows(const QImage& image, const QColor& color)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (near(image.pixelColor(x, y), color)) return true;
    return false;
}

TEST_F(AssetTable, AnswersTheDataPathsWithStandIns)
{
    const char* paths[] = {
        "/images/champions/tft16_briar.png", "/images/champions-splash/tft16_briar_splash_centered_0.tft_set16.png",
        "/images/items/TFT_Item_InfinityEdge.png", "/images/items/tft_item_infinityedge.png",
        "/images/augments/artillery.png", "/images/traits/tft16_brawler.png", "/images/traits/bruiser.png",
    };
    for (const char* path : paths) EXPECT_EQ(load(asset(path)).status, 1) << path;
    // A champion reads as its cost color (cost 5 is rgb(184, 163, 28)).
    EXPECT_TRUE(shows(load(asset("/images/champions/tft16_briar.png")).image, QColor(184, 163, 28)));
}

TEST_F(AssetTable, AnswersTheFixedPathsAndRefusesUnknownOnes)
{
    for (const std::string_view path : {d::assets::ornnBorderPath, d::assets::prismaticBorderPath, d::assets::mythicBorderPath,
                                        d::assets::unlockIconPath, d::assets::critDamageIconPath, d::assets::manaRegenIconPath,
                                        d::assets::missingAugmentArtPath})
        EXPECT_EQ(load(p::resolveAssetUrl(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())))).status, 1) << path;
    for (const char* path : {"/images/champions/tft16_nobody.png", "/images/traits/brawler.png", "/index.html", "/stat-icons/souls",
                             "/images/champions/../champions/tft16_briar.png", "/images//champions/tft16_briar.png"})
        EXPECT_EQ(load(asset(path)).status, 3) << path;
}

TEST_F(AssetTable, AShippedFileWinsOverTheStandIn)
{
    QDir(files_.path()).mkpath(QStringLiteral("images/champions"));
    QImage green(8, 8, QImage::Format_ARGB32);
    green.fill(QColor(0, 255, 0));
    ASSERT_TRUE(green.save(files_.path() + QStringLiteral("/images/champions/tft16_briar.png")));
    const Loaded loaded = load(asset("/images/champions/tft16_briar.png"));
    ASSERT_EQ(loaded.status, 1);
    EXPECT_TRUE(near(loaded.image.pixelColor(32, 32), QColor(0, 255, 0)));
    // A file answers even for a path that no data names, but only inside the table's folder.
    QDir(files_.path()).mkpath(QStringLiteral("glyphs"));
    ASSERT_TRUE(green.save(files_.path() + QStringLiteral("/glyphs/extra.png")));
    EXPECT_EQ(load(asset("/glyphs/extra.png")).status, 1);
    EXPECT_EQ(load(asset("/glyphs/../glyphs/extra.png")).status, 3);
}

TEST_F(AssetTable, StatIconsComeFromTheStatsSiteWhenItAnswers)
{
    const Loaded ad = load(p::statIconUrl("ad"));
    ASSERT_EQ(ad.status, 1);
    EXPECT_TRUE(near(ad.image.pixelColor(32, 32), QColor(255, 0, 255)));
    EXPECT_TRUE(server_.targets().contains("/icons/AD.svg"));

    // An answer that is no image, and no answer at all (404), give the program's glyph: the stat's color.
    const Loaded ap = load(p::statIconUrl("ap"));
    ASSERT_EQ(ap.status, 1);
    EXPECT_TRUE(shows(ap.image, QColor(0x51, 0xa2, 0xff)));
    EXPECT_FALSE(shows(ap.image, QColor(255, 0, 255)));
    const Loaded armor = load(p::statIconUrl("armor"));
    ASSERT_EQ(armor.status, 1);
    EXPECT_TRUE(shows(armor.image, QColor(0x99, 0xa1, 0xaf)));

    // Each icon is asked for once.
    load(p::statIconUrl("armor"), {32, 32});
    EXPECT_EQ(server_.targets().count("/icons/Armor.svg"), 1);
}

TEST_F(AssetTable, AnOpacityQueryFadesTheAnswer)
{
    const Loaded solid = load(p::statIconUrl("ad"));
    const Loaded faded = load(p::statIconUrl("ad", 0.5));
    ASSERT_EQ(faded.status, 1);
    // Over the window's white background, half-transparent magenta is lighter in green.
    EXPECT_GT(faded.image.pixelColor(32, 32).green(), solid.image.pixelColor(32, 32).green() + 60);
}

TEST_F(AssetTable, ACornerQueryRoundsTheAnswer)
{
    QDir(files_.path()).mkpath(QStringLiteral("images/champions"));
    QImage green(64, 64, QImage::Format_ARGB32);
    green.fill(QColor(0, 255, 0));
    ASSERT_TRUE(green.save(files_.path() + QStringLiteral("/images/champions/tft16_briar.png")));
    const Loaded rounded = load(p::roundedPictureUrl(asset("/images/champions/tft16_briar.png"), 0.25));
    ASSERT_EQ(rounded.status, 1);
    EXPECT_TRUE(near(rounded.image.pixelColor(32, 32), QColor(0, 255, 0)));
    EXPECT_TRUE(near(rounded.image.pixelColor(32, 1), QColor(0, 255, 0))) << "the edges stay";
    EXPECT_TRUE(near(rounded.image.pixelColor(1, 1), QColor(255, 255, 255))) << "a corner shows the window behind";
}

TEST(AssetUrl, ResolvesPathsToTheAssetProvider)
{
    EXPECT_EQ(p::resolveAssetUrl(QStringLiteral("/images/icons/unlock.png")).toString(), "image://assets/images/icons/unlock.png");
    EXPECT_EQ(p::resolveAssetUrl(QString()).toString(), "");
    EXPECT_EQ(p::statIconUrl("critDamage").toString(), "image://assets/images/icons/CritDamage.svg");
    EXPECT_EQ(p::statIconUrl("magicResist").toString(), "image://assets/stat-icons/magicResist");
    EXPECT_TRUE(p::statIconUrl("nothing").isEmpty());
    EXPECT_EQ(p::roundedPictureUrl(p::statIconUrl("ad", 0.5), 0.25).toString(),
              "image://assets/stat-icons/ad?opacity=0.5&corner=0.25");
    EXPECT_EQ(p::roundedPictureUrl(QUrl(QStringLiteral("https://example.com/a.png")), 0.25).toString(),
              "https://example.com/a.png") << "outside the asset table, a square picture";
}

TEST(AssetUrl, SendsTheMirrorsArtToTheAssetTable)
{
    const QString art = QString::fromUtf8(qorvid::data::build::mirrorBaseUrl.data()) + "/game/assets/ux/a.png";
    EXPECT_EQ(p::resolveAssetUrl(art).toString(), "image://assets/" + QString::fromLatin1(QUrl::toPercentEncoding(art)));
    EXPECT_EQ(p::resolveAssetUrl(QString::fromUtf8(qorvid::data::build::mirrorBaseUrl.data()) + "/plugins/a.png"), QUrl())
        << "only the art folder";
}

TEST(AssetUrl, KeepsFullAddressesOnlyUnderTheStatsSite)
{
    const QString statsSite = QString::fromUtf8(qorvid::data::build::statsSiteUrl.data());
    const struct {
        QString address;
        bool kept;
    } cases[] = {
        {statsSite + "/icons/ad.png", true},
        {"https://tracker.example.com/beacon.png", false},
        {statsSite + ".example.com/a.png", false},
        {"http://127.0.0.1:8080/a.png", false},
        {"file:///etc/passwd", false},
        {"file:/etc/passwd", false},
        {"data:image/png;base64,AAAA", false},
        {"qrc:/qt/qml/a.png", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(p::resolveAssetUrl(c.address), c.kept ? QUrl(c.address) : QUrl()) << c.address.toStdString();
}

} // namespace
