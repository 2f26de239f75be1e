#pragma once

#include "state/background_work.h"

#include <QObject>

namespace qorvid::services {

// Runs background work on Qt's global thread pool and its continuation on this object's thread. A
// continuation that arrives after this object is gone is dropped.
class ThreadPoolWork final : public QObject, public state::BackgroundWork {
    Q_OBJECT
public:
    using QObject::QObject;
    void run(std::function<Continuation()> job) override;
};

} // namespace qorvid::services
