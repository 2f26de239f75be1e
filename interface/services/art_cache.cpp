#include "services/art_cache.h"

#include "data/build_settings.h"
#include "services/atomic_file_write.h"
#include "services/regular_file.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QNetworkReply>
#include <QThreadPool>
#include <QTimer>

#include <memory>

namespace qorvid::services {

namespace {

// Whether the bytes start like an image Qt can read (the header only; a broken body fails at decoding).
bool looksLikeImage(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.canRead() && reader.size().isValid();
}

} // namespace

ArtCache::ArtCache(QString directory, Limits limits, QObject* parent)
    : QObject(parent), directory_(std::move(directory)), limits_(limits)
{
    writer_.setMaxThreadCount(1);
    network_.setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy); // art stays on the mirror
}

ArtCache::~ArtCache() { writer_.waitForDone(); }

QString ArtCache::fileOf(const QString& url) const
{
    return directory_ + u'/' + QString::fromLatin1(QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha1).toHex()) + QStringLiteral(".png");
}

QString ArtCache::cachedFile(const QString& url) const
{
    const QString path = fileOf(url);
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return {};
    if (!info.isFile() || info.size() > limits_.maxImageBytes) {
        QFile::remove(path); // not art this cache wrote: downloaded again when asked for
        return {};
    }
    // The modification time is the last use: the least recently used files go first.
    QFile file(path);
    if (file.open(QIODevice::ReadWrite)) file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
    return path;
}

std::optional<QByteArray> ArtCache::cachedArt(const QString& url) const
{
    const QString path = cachedFile(url);
    if (path.isEmpty()) return std::nullopt;
    data::Result<QByteArray> bytes = readRegularFile(path, limits_.maxImageBytes + 1);
    if (!bytes || bytes.value().size() > limits_.maxImageBytes) return std::nullopt;
    return std::move(bytes).value();
}

void ArtCache::fetch(const QString& url, Callback callback, std::function<bool()> wanted)
{
    QMetaObject::invokeMethod(this, [this, url, callback = std::move(callback), wanted = std::move(wanted)]() mutable {
        fetchHere(url, std::move(callback), std::move(wanted));
    }, Qt::QueuedConnection);
}

void ArtCache::fetchHere(const QString& url, Callback callback, std::function<bool()> wanted)
{
    if (!enabled_ || failed_.contains(url)) return callback(std::nullopt);
    auto& waiters = waiting_[url];
    const bool first = waiters.empty();
    waiters.push_back({std::move(callback), std::move(wanted)});
    if (!first) return;
    queue_.push_back(url);
    startNext();
}

void ArtCache::startNext()
{
    while (running_ < limits_.parallelDownloads && !queue_.empty()) {
        const QString url = queue_.front();
        queue_.pop_front();
        auto& waiters = waiting_[url];
        std::erase_if(waiters, [](const Waiter& w) { return w.wanted && !w.wanted(); });
        if (waiters.empty()) {
            waiting_.remove(url); // nobody looks at it any more: never downloaded
            continue;
        }
        ++running_;
        QNetworkRequest request{QUrl(url)};
        request.setRawHeader("User-Agent", QByteArray("Qorvid/") + QByteArray(data::build::productVersion.data(),
                                                                                static_cast<qsizetype>(data::build::productVersion.size())));
        request.setTransferTimeout(static_cast<int>(limits_.timeout.count()));
        QNetworkReply* reply = network_.get(request);
        auto done = std::make_shared<bool>(false);
        const auto finish = [this, url, reply, done](std::optional<QByteArray> bytes) {
            if (*done) return;
            *done = true;
            --running_;
            reply->deleteLater();
            settle(url, std::move(bytes));
            startNext();
        };
        connect(reply, &QNetworkReply::downloadProgress, this, [reply, finish, max = limits_.maxImageBytes](qint64 received, qint64 total) {
            if (received <= max && total <= max) return;
            finish(std::nullopt);
            reply->abort();
        });
        connect(reply, &QNetworkReply::finished, this, [reply, finish] {
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) return finish(std::nullopt);
            const QByteArray bytes = reply->readAll();
            finish(looksLikeImage(bytes) ? std::optional<QByteArray>(bytes) : std::nullopt);
        });
    }
}

void ArtCache::settle(const QString& url, std::optional<QByteArray> bytes)
{
    if (bytes) {
        writer_.start([this, url, copy = *bytes] { store(url, copy); });
    } else {
        failed_.insert(url);
    }
    const std::vector<Waiter> waiters = waiting_.take(url);
    for (const Waiter& waiter : waiters) waiter.callback(bytes);
}

void ArtCache::store(const QString& url, const QByteArray& bytes)
{
    QDir().mkpath(directory_); // made on first use: a session without art leaves no folder
    if (!writeFileAtomically(fileOf(url), bytes)) return; // not cached: downloaded again when asked for
    // Least recently used out first, until the folder is within its bound again.
    QFileInfoList files = QDir(directory_).entryInfoList({QStringLiteral("*.png")}, QDir::Files, QDir::Time | QDir::Reversed);
    std::int64_t total = 0;
    for (const QFileInfo& info : files) total += info.size();
    for (const QFileInfo& info : files) {
        if (total <= limits_.maxCacheBytes) break;
        if (QFile::remove(info.filePath())) total -= info.size();
    }
}

int ArtCache::cachedPictureCount() const
{
    return static_cast<int>(QDir(directory_).entryList({QStringLiteral("*.png")}, QDir::Files).size());
}

void ArtCache::forget(const QString& url)
{
    QFile::remove(fileOf(url));
    QMetaObject::invokeMethod(this, [this, url] { failed_.insert(url); }, Qt::QueuedConnection);
}

} // namespace qorvid::services
