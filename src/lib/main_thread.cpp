#include "lib/main_thread.h"

#include <QThread>

namespace qorvid::host {

MainThread::MainThread() : thread_(QThread::currentThread()), receiver_(std::make_unique<QObject>()) {}

MainThread::~MainThread()
{
    close();
}

void MainThread::post(std::function<void()> work)
{
    const std::lock_guard guard(mutex_);
    if (!receiver_) return;
    QMetaObject::invokeMethod(receiver_.get(), std::move(work), Qt::QueuedConnection);
}

bool MainThread::isCurrent() const
{
    return QThread::currentThread() == thread_;
}

void MainThread::close()
{
    const std::lock_guard guard(mutex_);
    receiver_.reset(); // deleting the receiver deletes the work posted to it
}

} // namespace qorvid::host
