// First display of 20 rows of the game's art: 20 pictures asked for at once through the asset table,
// served by an HTTP server on 127.0.0.1 in the game-data mirror's place, into an empty cache; the time
// until every picture is shown. Runs offscreen.
#include "data/set_data.h"
#include "palette/assets/asset_catalog.h"
#include "palette/assets/asset_image_provider.h"
#include "palette/assets/asset_url.h"
#include "services/art_cache.h"

#include "tests/support/local_http_server.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace p = qorvid::palette;
namespace d = qorvid::data;
using d::Json;

namespace {

QByteArray png(int n)
{
    QImage image(128, 128, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((n * 17) % 360, 200, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void BM_FirstDisplayOfTwentyRowsOfArt(benchmark::State& state)
{
    int argc = 1;
    char name[] = "game_art_bench";
    char* argv[] = {name};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
    LocalHttpServer server{{.status = 404, .body = {}}};
    ::setenv("QORVID_MIRROR_URL", server.baseUrl().constData(), 1);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir cacheDir, files;
        qorvid::services::ArtCache art(cacheDir.path());
        QQmlEngine engine;
        p::installAssetTable(engine, {server.baseUrl(), files.path(), cacheDir.path()}, std::make_shared<p::AssetCatalog>(), &art);
        Json champions = Json::array();
        std::vector<QString> addresses;
        for (int n = 0; n < 20; ++n) {
            const QString path = QStringLiteral("/game/assets/round%1/unit%2.png").arg(round).arg(n);
            server.respondAt(path.toUtf8(), {.body = png(n), .contentType = "image/png"});
            addresses.push_back(server.baseUrl() + path);
            champions.push_back({{"id", "tft16_unit" + std::to_string(n)}, {"name", "Unit"}, {"cost", 1 + n % 5},
                                 {"imageUrl", addresses.back().toStdString()}});
        }
        ++round;
        p::AssetCatalog::of(engine)->publish(*d::makeSetData(Json{{"setNumber", 16}, {"setName", "Bench"}, {"champions", champions},
                                                                  {"items", Json::array()}, {"traits", Json::array()}}));
        QQuickWindow window;
        window.resize(64, 20 * 64);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) return state.SkipWithError("the window was never shown");
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nImage { asynchronous: true; width: 48; height: 48; sourceSize.width: 48; sourceSize.height: 48 }", QUrl());
        std::vector<std::unique_ptr<QQuickItem>> images;
        state.ResumeTiming();
        for (int n = 0; n < 20; ++n) {
            images.emplace_back(qobject_cast<QQuickItem*>(component.create()));
            images.back()->setParentItem(window.contentItem());
            images.back()->setY(n * 48);
            images.back()->setProperty("source", p::resolveAssetUrl(addresses[n]));
        }
        const bool shown = QTest::qWaitFor([&] {
            for (const auto& image : images)
                if (image->property("status").toInt() != 1) return false;
            return true;
        }, 20000);
        if (!shown) return state.SkipWithError("not every picture was shown within 20 s");
        state.PauseTiming();
        for (auto& image : images) image->setParentItem(nullptr);
        images.clear();
        state.ResumeTiming();
    }
    ::unsetenv("QORVID_MIRROR_URL");
}
BENCHMARK(BM_FirstDisplayOfTwentyRowsOfArt)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace
