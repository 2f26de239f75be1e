#pragma once

#include "notifications.h"
#include "set_data_pipeline.h"

#include <functional>

namespace qorvid::state {

// The data refresh the palette offers (its "System" row and the settings view's button): one at a time,
// with a loading notice that turns into the outcome. Refreshes started elsewhere are not counted.
class DataRefresh {
public:
    DataRefresh(SetDataPipeline& pipeline, Notifier& notifier);

    bool running() const { return running_; }

    // Starts a refresh unless one started here still runs.
    void start();

    // Called each time running() changes.
    void onRunningChanged(std::function<void()> listener) { runningChanged_ = std::move(listener); }

private:
    void setRunning(bool running);

    SetDataPipeline& pipeline_;
    Notifier& notifier_;
    bool running_ = false;
    std::function<void()> runningChanged_;
};

} // namespace qorvid::state
