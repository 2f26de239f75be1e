// The art cache's files: whatever stands in a cached picture's place (a link to an endless device, a
// FIFO, a file far larger than any picture) is never read whole or waited on; it is dropped, and the
// picture is downloaded again from a real HTTP server on 127.0.0.1.
#include "services/art_cache.h"
#include "tests/support/local_http_server.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <optional>

namespace {

QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "qorvid_services_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

QByteArray png()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Downloads `url` into the cache and answers the cached file's path.
QString downloaded(qorvid::services::ArtCache& cache, const QString& url)
{
    std::optional<bool> fetched;
    cache.fetch(url, [&](const std::optional<QByteArray>& bytes) { fetched = bytes.has_value(); }, {});
    QString path;
    const QDeadlineTimer deadline(10000);
    while ((path = cache.cachedFile(url)).isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(fetched, true);
    return path;
}

TEST(ArtCacheFiles, WhatIsNotARegularPictureFileIsDroppedUnread)
{
    application();
    const qorvid::services::ArtCache::Limits limits{.maxCacheBytes = 64 * 1024 * 1024, .maxImageBytes = 64 * 1024};
    const struct {
        const char* what;
        std::function<bool(const QString& path)> replace;
    } cases[] = {
        {"a link to /dev/zero", [](const QString& path) { return QFile::link(QStringLiteral("/dev/zero"), path); }},
        {"a FIFO nobody writes", [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
        {"a file larger than any picture", [limits](const QString& path) {
             QFile file(path);
             return file.open(QIODevice::WriteOnly) && file.resize(limits.maxImageBytes * 50);
         }},
    };
    LocalHttpServer server({200, png()});
    const QString url = server.baseUrl() + "/game/art.png";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QTemporaryDir dir;
        qorvid::services::ArtCache cache(dir.path(), limits);
        const QString path = downloaded(cache, url);
        ASSERT_FALSE(path.isEmpty());
        EXPECT_EQ(cache.cachedArt(url), png());

        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(c.replace(path));
        EXPECT_EQ(cache.cachedArt(url), std::nullopt);
        EXPECT_FALSE(QFileInfo(path).exists() || QFileInfo(path).isSymLink()) << "dropped from the cache";
        EXPECT_EQ(QFileInfo(QStringLiteral("/dev/zero")).exists(), true) << "a link's target is left alone";

        EXPECT_EQ(downloaded(cache, url), path) << "downloaded again";
        EXPECT_EQ(cache.cachedArt(url), png());
    }
}

} // namespace
