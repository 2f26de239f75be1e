#include "services/background_file_writer.h"

#include "services/atomic_file_write.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace qorvid::services {

BackgroundFileWriter::BackgroundFileWriter(QString filePath, FailureHandler failed)
    : filePath_(std::move(filePath))
    , failed_(std::move(failed))
    , thread_([this] { run(); })
{
}

BackgroundFileWriter::~BackgroundFileWriter()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        hurry_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void BackgroundFileWriter::schedule(Content content)
{
    {
        std::lock_guard lock(mutex_);
        pending_ = std::move(content);
        ++scheduled_;
    }
    changed_.notify_all();
}

void BackgroundFileWriter::flush()
{
    std::unique_lock lock(mutex_);
    const std::uint64_t target = scheduled_;
    hurry_ = true;
    changed_.notify_all();
    changed_.wait(lock, [&] { return written_ >= target; });
    hurry_ = false;
}

std::uint64_t BackgroundFileWriter::writesAttempted() const
{
    std::lock_guard lock(mutex_);
    return attempts_;
}

void BackgroundFileWriter::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || written_ < scheduled_; });
        if (written_ == scheduled_) return; // stopping, nothing pending
        // Let a burst of changes gather into this write.
        changed_.wait_for(lock, coalescingWindow, [&] { return hurry_; });
        const Content content = std::exchange(pending_, {});
        const std::uint64_t generation = scheduled_;
        ++attempts_;
        lock.unlock();
        writeFile(content());
        lock.lock();
        written_ = generation;
        changed_.notify_all();
    }
}

void BackgroundFileWriter::writeFile(const QByteArray& content) const
{
    const QString directory = QFileInfo(filePath_).absolutePath();
    if (!QDir().mkpath(directory)) return fail("cannot create the directory " + QDir::toNativeSeparators(directory));
    if (const data::Result<void> written = writeFileAtomically(filePath_, content); !written)
        fail(QString::fromStdString(written.error()));
}

void BackgroundFileWriter::fail(const QString& reason) const
{
    qWarning().noquote() << "[Storage] Could not save" << filePath_ << "-" << reason;
    if (failed_) failed_(reason);
}

} // namespace qorvid::services
