#include "services/thread_pool_work.h"

#include <QPointer>
#include <QThreadPool>

namespace qorvid::services {

void ThreadPoolWork::run(std::function<Continuation()> job)
{
    QThreadPool::globalInstance()->start([self = QPointer<ThreadPoolWork>(this), job = std::move(job)] {
        Continuation then = job();
        // Queued to this object: Qt drops the call when the object is destroyed before it runs.
        QMetaObject::invokeMethod(self.data(), std::move(then), Qt::QueuedConnection);
    });
}

} // namespace qorvid::services
