// The game's art through the asset table as the views load it offscreen: served by a real HTTP server on
// 127.0.0.1 in the game-data mirror's place, cached in a temporary folder, the stand-in whenever the art
// cannot be had.
#include "data/set_data.h"
#include "palette/assets/asset_catalog.h"
#include "palette/assets/asset_image_provider.h"
#include "palette/assets/asset_url.h"
#include "services/art_cache.h"
#include "tests/support/local_http_server.h"
#include "tests/palette/offscreen_application.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace p = qorvid::palette;
namespace d = qorvid::data;
namespace sv = qorvid::services;
using d::Json;

namespace {

QByteArray png(const QColor& color, int side = 32)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A PNG whose header reads well and whose pixels are gone.
QByteArray corruptPng()
{
    QByteArray bytes = png(Qt::blue);
    bytes.truncate(40);
    return bytes + QByteArray(200, 'x');
}

bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 24 && std::abs(a.green() - b.green()) <= 24 && std::abs(a.blue() - b.blue()) <= 24;
}

qint64 folderBytes(const QString& folder)
{
    qint64 total = 0;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files)) total += info.size();
    return total;
}

class GameArt : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(cacheDir_.isValid());
        ::setenv("QORVID_MIRROR_URL", server_.baseUrl().constData(), 1);
        server_.respondAt("/game/assets/art/lamp.png", {.body = png(Qt::red), .contentType = "image/png"});
        server_.respondAt("/game/assets/art/broken.png", {.body = corruptPng(), .contentType = "image/png"});
        art_ = std::make_unique<sv::ArtCache>(cacheDir_.path());
        p::installAssetTable(engine_, {server_.baseUrl(), files_.path(), cacheDir_.path()}, std::make_shared<p::AssetCatalog>(), art_.get());
        p::AssetCatalog::of(engine_)->publish(*d::makeSetData(document()));
        window_.resize(100, 100);
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    void TearDown() override { ::unsetenv("QORVID_MIRROR_URL"); }

    QString art(const char* name) const { return server_.baseUrl() + "/game/assets/art/" + name; }

    Json document() const
    {
        return Json{{"setNumber", 16}, {"setName", "Test"},
                    {"champions", {{{"id", "tft16_lamp"}, {"name", "Lamp"}, {"cost", 2}, {"imageUrl", art("lamp.png").toStdString()}}}},
                    {"items", {{{"id", "tft_item_gone"}, {"name", "Gone"}, {"recipe", Json::array()}, {"imageUrl", art("gone.png").toStdString()}}}},
                    {"augments", {{{"id", "TFT16_Augment_Broken"}, {"name", "Broken"}, {"tier", "silver"}, {"imageUrl", art("broken.png").toStdString()}}}},
                    {"traits", {{{"id", "TFT16_Glow"}, {"name", "Glow"}, {"breakpoints", {1}}, {"imageUrl", art("glow.png").toStdString()}}}}};
    }

    struct Loaded {
        int status = 0;
        QImage image;
    };
    Loaded load(const QUrl& url)
    {
        QQmlComponent component(&engine_);
        component.setData("import QtQuick\nImage { asynchronous: true; width: 32; height: 32; sourceSize.width: 32; sourceSize.height: 32 }", QUrl());
        std::unique_ptr<QQuickItem> image(qobject_cast<QQuickItem*>(component.create()));
        image->setParentItem(window_.contentItem());
        image->setProperty("source", url);
        EXPECT_TRUE(QTest::qWaitFor([&] { return image->property("status").toInt() != 2; }, 10000)) << "still loading";
        Loaded loaded{image->property("status").toInt(), {}};
        if (loaded.status == 1) {
            QTest::qWait(50);
            loaded.image = window_.grabWindow().copy(0, 0, 32, 32);
        }
        image->setParentItem(nullptr);
        return loaded;
    }

    QGuiApplication& application_ = offscreenApplication();
    QTemporaryDir files_, cacheDir_;
    LocalHttpServer server_{{.status = 404, .body = {}}};
    std::unique_ptr<sv::ArtCache> art_;
    QQmlEngine engine_;
    QQuickWindow window_;
};

TEST_F(GameArt, ServedArtLandsInTheCacheShowsAndSurvivesARestart)
{
    const Loaded shown = load(p::resolveAssetUrl(art("lamp.png")));
    ASSERT_EQ(shown.status, 1);
    EXPECT_TRUE(near(shown.image.pixelColor(16, 16), Qt::red)) << "the served picture, not the stand-in";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !art_->cachedFile(art("lamp.png")).isEmpty(); }, 5000)) << "written to the cache";

    // The portrait path of the same champion answers the same art, from the cache: no second download.
    const qsizetype asked = server_.requests().size();
    const Loaded portrait = load(p::resolveAssetUrl(QStringLiteral("/images/champions/tft16_lamp.png")));
    ASSERT_EQ(portrait.status, 1);
    EXPECT_TRUE(near(portrait.image.pixelColor(16, 16), Qt::red));
    EXPECT_EQ(server_.requests().size(), asked);

    // A new cache on the same folder (the next start) still has it.
    EXPECT_FALSE(sv::ArtCache(cacheDir_.path()).cachedFile(art("lamp.png")).isEmpty());
}

TEST_F(GameArt, MissingOrBrokenArtKeepsTheStandIn)
{
    for (const char* name : {"gone.png", "broken.png", "glow.png"}) {
        const Loaded shown = load(p::resolveAssetUrl(art(name)));
        ASSERT_EQ(shown.status, 1) << name;
        EXPECT_FALSE(near(shown.image.pixelColor(16, 16), Qt::blue)) << name;
        EXPECT_TRUE(art_->cachedFile(art(name)).isEmpty()) << name;
    }
    // A failed address is not asked again in this session.
    const qsizetype asked = server_.requests().size();
    EXPECT_EQ(load(p::resolveAssetUrl(art("gone.png"))).status, 1);
    EXPECT_EQ(server_.requests().size(), asked);
}

// A picture whose art is on its way shows the drawn stand-in, then the art once it arrives.
TEST_F(GameArt, TheStandInShowsWhileTheArtDownloads)
{
    engine_.addImportPath(QStringLiteral("qrc:/"));
    server_.holdAnswers();
    QQmlComponent component(&engine_);
    component.setData("import QtQuick\nimport Qorvid.Palette\nRoundedImage { width: 32; height: 32; radius: 0 }",
                      QUrl(QStringLiteral("qrc:/picture.qml")));
    std::unique_ptr<QQuickItem> picture(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(picture) << component.errorString().toStdString();
    picture->setParentItem(window_.contentItem());
    picture->setProperty("source", p::resolveAssetUrl(art("lamp.png")));

    ASSERT_TRUE(QTest::qWaitFor([&] { return picture->isVisible(); }, 10000)) << "the stand-in shows while the art is held";
    QTest::qWait(50);
    const QColor waiting = window_.grabWindow().pixelColor(16, 16);
    EXPECT_NE(waiting, window_.color());
    EXPECT_FALSE(near(waiting, Qt::red));

    server_.releaseAnswers();
    EXPECT_TRUE(QTest::qWaitFor([&] { return near(window_.grabWindow().pixelColor(16, 16), Qt::red); }, 10000))
        << "the art replaces the stand-in";
}

TEST_F(GameArt, WithDownloadingOffNothingIsAsked)
{
    art_->setEnabled(false);
    const Loaded shown = load(p::resolveAssetUrl(art("lamp.png")));
    ASSERT_EQ(shown.status, 1);
    EXPECT_FALSE(near(shown.image.pixelColor(16, 16), Qt::red)) << "the stand-in";
    EXPECT_TRUE(server_.requests().isEmpty());
}

TEST(ArtCache, StaysWithinItsBoundDroppingTheLeastRecentlyUsed)
{
    offscreenApplication();
    QTemporaryDir folder;
    LocalHttpServer server;
    const QByteArray picture = png(Qt::green, 64);
    for (int n = 0; n < 5; ++n) server.respondAt("/a" + QByteArray::number(n) + ".png", {.body = picture, .contentType = "image/png"});
    sv::ArtCache cache(folder.path(), {.maxCacheBytes = 3 * picture.size(), .maxImageBytes = 1 << 20,
                                       .timeout = std::chrono::seconds(10), .parallelDownloads = 1});
    for (int n = 0; n < 5; ++n) {
        bool done = false;
        cache.fetch(server.baseUrl() + QStringLiteral("/a%1.png").arg(n), [&](const std::optional<QByteArray>&) { done = true; }, {});
        ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !cache.cachedFile(server.baseUrl() + QStringLiteral("/a%1.png").arg(n)).isEmpty(); }, 5000));
        if (n == 1) QTest::qWait(1100); // file times have one-second steps on some file systems
        if (n == 1) cache.cachedFile(server.baseUrl() + "/a0.png"); // used again: the most recent of the first two
        QTest::qWait(20);
    }
    EXPECT_LE(folderBytes(folder.path()), 3 * picture.size());
    EXPECT_FALSE(cache.cachedFile(server.baseUrl() + "/a4.png").isEmpty()) << "the newest stays";
    EXPECT_TRUE(cache.cachedFile(server.baseUrl() + "/a1.png").isEmpty()) << "the least recently used went first";
}

TEST(ArtCache, ADownloadNobodyWaitsForIsNeverStarted)
{
    offscreenApplication();
    QTemporaryDir folder;
    LocalHttpServer server;
    server.respondAt("/x.png", {.body = png(Qt::green), .contentType = "image/png"});
    sv::ArtCache cache(folder.path());
    bool answered = false;
    cache.fetch(server.baseUrl() + "/x.png", [&](const std::optional<QByteArray>& bytes) { answered = !bytes; }, [] { return false; });
    QTest::qWait(200);
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_FALSE(answered) << "a dropped request has nobody to answer";
}

} // namespace
