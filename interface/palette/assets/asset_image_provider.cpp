#include "palette/assets/asset_image_provider.h"

#include "data/build_settings.h"
#include "data/stat_presentation.h"
#include "palette/assets/asset_url.h"
#include "palette/assets/remote_stat_icons.h"
#include "palette/assets/standin_images.h"
#include "services/art_cache.h"
#include "services/data_directory.h"
#include "services/qt_text.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickImageResponse>
#include <QThreadPool>
#include <QUrlQuery>

#include <mutex>

namespace qorvid::palette {

using services::qText;

namespace {

// A request split into its asset path and its options.
struct AssetRequest {
    QString path;         // "/images/champions/tft16_briar.png"
    double opacity = 1.0;
    double corner = 0.0; // the corners' radius as a fraction of the width; 0 for square corners
    bool standIn = false; // the drawn stand-in even where the game's art could be had
    QSize size;
};

// The full address of a record's art on the game-data mirror, which the catalog knows by that address.
bool isRemoteArt(const QString& path)
{
    return path.startsWith(u"https://") || path.startsWith(u"http://");
}

AssetRequest parseRequest(const QString& id, const QSize& requestedSize)
{
    const qsizetype query = id.indexOf(u'?');
    AssetRequest request;
    const QString path = QUrl::fromPercentEncoding(id.left(query < 0 ? id.size() : query).toUtf8());
    request.path = isRemoteArt(path) ? path : u'/' + path;
    request.size = requestedSize;
    if (query >= 0) {
        bool ok = false;
        const double opacity = QUrlQuery(id.mid(query + 1)).queryItemValue(QStringLiteral("opacity")).toDouble(&ok);
        if (ok) request.opacity = std::clamp(opacity, 0.0, 1.0);
        const double corner = QUrlQuery(id.mid(query + 1)).queryItemValue(QStringLiteral("corner")).toDouble(&ok);
        if (ok) request.corner = std::clamp(corner, 0.0, 0.5);
        request.standIn = QUrlQuery(id.mid(query + 1)).queryItemValue(QStringLiteral("standIn")) == u"1";
    }
    return request;
}

// A path that stays inside the table: no "." or ".." segments, no backslashes, no empty segments.
bool isPlainPath(const QString& path)
{
    return path.startsWith(u'/') && QDir::cleanPath(path) == path && !path.contains(u'\\');
}

// Reads an image file or bytes at the requested size (the file's own size when none is given; one
// given side keeps the proportions).
QImage readImage(QIODevice& device, QSize requested)
{
    QImageReader reader(&device);
    const QSize natural = reader.size();
    if (requested.width() > 0 || requested.height() > 0) {
        QSize target = requested;
        if (natural.isValid()) {
            if (target.width() <= 0) target.setWidth(std::max(1, natural.width() * target.height() / std::max(1, natural.height())));
            if (target.height() <= 0) target.setHeight(std::max(1, natural.height() * target.width() / std::max(1, natural.width())));
        }
        if (target.width() > 0 && target.height() > 0) reader.setScaledSize(target);
    } else if (!natural.isValid() || natural.isEmpty()) {
        reader.setScaledSize(QSize(64, 64));
    }
    return reader.read();
}

QImage faded(QImage image, double opacity)
{
    if (opacity >= 1.0 || image.isNull()) return image;
    QImage out(image.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setOpacity(opacity);
    painter.drawImage(0, 0, image);
    return out;
}

QImage rounded(const QImage& image, double corner)
{
    if (corner <= 0.0 || image.isNull()) return image;
    QImage out(image.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(image));
    const qreal radius = corner * image.width();
    painter.drawRoundedRect(QRectF(out.rect()), radius, radius);
    return out;
}

// Links a response to the work done for it on other threads. The work delivers its result through
// here; once the response is gone, deliveries are dropped.
class Mailbox {
public:
    void deliver(QImage image, QString error);
    void close();
    bool isOpen()
    {
        const std::lock_guard lock(mutex_);
        return response_ != nullptr;
    }
    void open(class AssetImageResponse* response) { response_ = response; }

private:
    std::mutex mutex_;
    class AssetImageResponse* response_ = nullptr;
};

class AssetImageResponse : public QQuickImageResponse {
public:
    AssetImageResponse(AssetRequest request, std::shared_ptr<AssetCatalog> catalog, RemoteStatIcons* statIcons, QString fileRoot,
                       services::ArtCache* art)
        : request_(std::move(request)), catalog_(std::move(catalog)), statIcons_(statIcons), fileRoot_(std::move(fileRoot)), art_(art)
    {
        mailbox_->open(this);
        // Start once the engine has connected to finished(): it is only then safe to emit it.
        QMetaObject::invokeMethod(this, [this] { start(); }, Qt::QueuedConnection);
    }

    ~AssetImageResponse() override { mailbox_->close(); }

    QQuickTextureFactory* textureFactory() const override { return QQuickTextureFactory::textureFactoryForImage(image_); }
    QString errorString() const override { return error_; }

    void complete(QImage image, QString error)
    {
        image_ = rounded(faded(std::move(image), request_.opacity), request_.corner);
        error_ = std::move(error);
        if (image_.isNull() && error_.isEmpty()) error_ = QStringLiteral("Cannot read the image at ") + request_.path;
        emit finished();
    }

private:
    void start()
    {
        const std::shared_ptr<Mailbox> mailbox = mailbox_;
        const AssetRequest request = request_;
        const QString file = fileRoot_ + request.path;
        if (isPlainPath(request.path) && QFile::exists(file)) {
            QThreadPool::globalInstance()->start([mailbox, request, file] {
                QFile input(file);
                QImage image;
                if (input.open(QIODevice::ReadOnly)) image = readImage(input, request.size);
                mailbox->deliver(std::move(image), {});
            });
            return;
        }
        const std::optional<data::AssetEntry> entry = catalog_->entryFor(request.path.toStdString());
        if (!entry || !(isPlainPath(request.path) || isRemoteArt(request.path))) {
            complete({}, QStringLiteral("No asset at ") + request.path);
            return;
        }
        if (!entry->remoteArt.empty() && art_ && !request_.standIn) {
            loadRemoteArt(*entry);
            return;
        }
        if (entry->kind == data::AssetKind::StatIcon) {
            const data::StatIcon* icon = data::statIconOf(entry->variant);
            const QString remotePath = icon ? qText(icon->path) : QString();
            statIcons_->fetch(remotePath, [mailbox, request, key = entry->variant](const std::optional<QByteArray>& bytes) {
                QThreadPool::globalInstance()->start([mailbox, request, key, bytes] {
                    QImage image;
                    if (bytes) {
                        QBuffer buffer;
                        buffer.setData(*bytes);
                        const bool sized = request.size.width() > 0 || request.size.height() > 0;
                        image = readImage(buffer, sized ? request.size : QSize(64, 64));
                    }
                    mailbox->deliver(image.isNull() ? drawStatGlyph(key, request.size) : std::move(image), {});
                });
            });
            return;
        }
        QThreadPool::globalInstance()->start([mailbox, request, entry = *entry] {
            mailbox->deliver(drawStandIn(entry, request.size), {});
        });
    }

    // The record's art from the cache, else downloaded into it; decoded and scaled on a worker thread.
    // The stand-in answers when the art cannot be had (offline, an error status, not an image).
    void loadRemoteArt(const data::AssetEntry& entry)
    {
        const std::shared_ptr<Mailbox> mailbox = mailbox_;
        const AssetRequest request = request_;
        const QString url = QString::fromStdString(entry.remoteArt);
        services::ArtCache* art = art_;
        const auto decode = [mailbox, request, entry, art, url](const std::optional<QByteArray>& bytes) {
            QImage image;
            if (bytes) {
                QBuffer buffer;
                buffer.setData(*bytes);
                image = readImage(buffer, request.size);
                if (image.isNull()) art->forget(url);
            }
            mailbox->deliver(image.isNull() ? drawStandIn(entry, request.size) : std::move(image), {});
        };
        QThreadPool::globalInstance()->start([mailbox, art, url, decode] {
            if (const std::optional<QByteArray> cached = art->cachedArt(url)) return decode(cached);
            art->fetch(url, [decode](const std::optional<QByteArray>& bytes) {
                QThreadPool::globalInstance()->start([decode, bytes] { decode(bytes); });
            }, [mailbox] { return mailbox->isOpen(); });
        });
    }

    AssetRequest request_;
    std::shared_ptr<AssetCatalog> catalog_;
    RemoteStatIcons* statIcons_;
    QString fileRoot_;
    services::ArtCache* art_;
    std::shared_ptr<Mailbox> mailbox_ = std::make_shared<Mailbox>();
    QImage image_;
    QString error_;
};

void Mailbox::deliver(QImage image, QString error)
{
    const std::lock_guard lock(mutex_);
    if (!response_) return;
    AssetImageResponse* response = response_;
    QMetaObject::invokeMethod(response, [response, image = std::move(image), error = std::move(error)]() mutable {
        response->complete(std::move(image), std::move(error));
    }, Qt::QueuedConnection);
}

void Mailbox::close()
{
    const std::lock_guard lock(mutex_);
    response_ = nullptr;
}

} // namespace

AssetImageProvider::AssetImageProvider(std::shared_ptr<AssetCatalog> catalog, RemoteStatIcons* statIcons, QString fileRoot,
                                       services::ArtCache* art)
    : catalog_(std::move(catalog)), statIcons_(statIcons), fileRoot_(std::move(fileRoot)), art_(art)
{
}

QQuickImageResponse* AssetImageProvider::requestImageResponse(const QString& id, const QSize& requestedSize)
{
    return new AssetImageResponse(parseRequest(id, requestedSize), catalog_, statIcons_, fileRoot_, art_);
}

AssetTableSettings defaultAssetTableSettings()
{
    AssetTableSettings settings;
    settings.statsSiteUrl = qText(data::build::statsSiteUrl);
    settings.artDirectory = services::perUserCacheDirectory() + QStringLiteral("/art-cache");
    return settings;
}

void installAssetTable(QQmlEngine& engine, const AssetTableSettings& settings, std::shared_ptr<AssetCatalog> catalog,
                       services::ArtCache* art)
{
    auto* statIcons = new RemoteStatIcons(settings.statsSiteUrl, &engine);
    engine.addImageProvider(QString::fromUtf8(assetProviderName),
                            new AssetImageProvider(std::move(catalog), statIcons, settings.fileRoot, art));
}

} // namespace qorvid::palette
