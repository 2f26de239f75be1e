#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace qorvid::services {

// Writes one file from a thread of its own, so the caller never waits on the disk. Each write replaces
// the file atomically (a temporary file beside it, flushed and synced, then renamed over it), so a crash
// leaves the old or the new content, never a mix. Content scheduled while a write is pending or under
// way replaces the content not yet written: a burst of changes costs one write. Failures are logged and
// handed to the failure handler.
class BackgroundFileWriter {
public:
    // Produces the file's content; called on the writer's thread.
    using Content = std::function<QByteArray()>;

    // How long the writer waits after a change for more changes to gather into the same write.
    static constexpr std::chrono::milliseconds coalescingWindow{20};

    // Called on the writer's thread with the reason of each failed write.
    using FailureHandler = std::function<void(const QString& reason)>;

    explicit BackgroundFileWriter(QString filePath, FailureHandler failed = {});
    // Writes what is still pending, then stops.
    ~BackgroundFileWriter();

    BackgroundFileWriter(const BackgroundFileWriter&) = delete;
    BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

    void schedule(Content content);

    // Waits until everything scheduled so far has been written (or has failed).
    void flush();

    // How many writes were attempted since start.
    std::uint64_t writesAttempted() const;

private:
    void run();
    void writeFile(const QByteArray& content) const;
    void fail(const QString& reason) const;

    const QString filePath_;
    const FailureHandler failed_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    Content pending_;
    std::uint64_t scheduled_ = 0;  // generations: each schedule() adds one
    std::uint64_t written_ = 0;    // the generation the last finished write covered
    std::uint64_t attempts_ = 0;
    bool hurry_ = false;           // a flush or the destructor waits: skip the coalescing window
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace qorvid::services
