#pragma once

#include <QByteArray>
#include <QHash>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace qorvid::services {

// The game's art downloaded from the game-data mirror, kept as files in a folder of the per-user data
// directory: bounded in bytes, the least recently used files removed first, kept across restarts.
// Downloads are bounded in size and time, a few at a time; a request nobody waits for any more is
// dropped before it starts, so a fast scroll does not pile up downloads. An address that failed (no
// answer, an error status, not an image) is not asked again in this session.
class ArtCache : public QObject {
    Q_OBJECT
public:
    struct Limits {
        std::int64_t maxCacheBytes = 64 * 1024 * 1024;
        std::int64_t maxImageBytes = 4 * 1024 * 1024;
        std::chrono::milliseconds timeout{15000};
        int parallelDownloads = 4;
    };
    // The bytes of the art, or nothing when it cannot be had.
    using Callback = std::function<void(const std::optional<QByteArray>&)>;

    ArtCache(QString directory, Limits limits, QObject* parent = nullptr);
    ~ArtCache() override; // waits for the files being written
    explicit ArtCache(QString directory, QObject* parent = nullptr) : ArtCache(std::move(directory), Limits{}, parent) {}

    // Whether art is downloaded at all (the player's setting). Readable from any thread.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // The cached file of `url`, marked as just used, or an empty text. Only a regular file within the
    // image bound counts: anything else in its place (a link to a device, a FIFO, a huge file) is removed.
    // Callable from any thread.
    QString cachedFile(const QString& url) const;
    // The bytes of the cached file of `url` (cachedFile), read within the image bound, or nothing.
    // Callable from any thread.
    std::optional<QByteArray> cachedArt(const QString& url) const;
    // Downloads `url` into the cache. Callable from any thread; `callback` runs once, on this object's
    // thread, unless `wanted` (asked there before a queued download starts) said nobody waits any more.
    void fetch(const QString& url, Callback callback, std::function<bool()> wanted);
    // Removes the cached file of `url` (it did not decode) and does not ask for it again this session.
    void forget(const QString& url);

    QString directory() const { return directory_; }
    // How many pictures the cache holds on disk now.
    int cachedPictureCount() const;

private:
    struct Waiter {
        Callback callback;
        std::function<bool()> wanted;
    };

    QString fileOf(const QString& url) const;
    void fetchHere(const QString& url, Callback callback, std::function<bool()> wanted);
    void startNext();
    void settle(const QString& url, std::optional<QByteArray> bytes);
    void store(const QString& url, const QByteArray& bytes);

    QString directory_;
    Limits limits_;
    std::atomic<bool> enabled_{true};
    QNetworkAccessManager network_;
    QHash<QString, std::vector<Waiter>> waiting_; // by address: queued or downloading
    std::deque<QString> queue_;
    int running_ = 0;
    QSet<QString> failed_;
    QThreadPool writer_; // one thread: writes a file, then evicts
};

} // namespace qorvid::services
