#include "data_refresh.h"

#include "console_log.h"

namespace qorvid::state {

namespace {
constexpr char notificationId[] = "palette-data-update";
} // namespace

DataRefresh::DataRefresh(SetDataPipeline& pipeline, Notifier& notifier) : pipeline_(pipeline), notifier_(notifier) {}

void DataRefresh::start()
{
    using Kind = Notification::Kind;
    if (running_) return;
    setRunning(true);
    notifier_.notify(Notification::status(Kind::Loading, "Updating TFT data...", notificationId));
    pipeline_.updateSetData([this](UpdateResult result) {
        if (result.success) {
            notifier_.notify(Notification::status(Kind::Success, "Data updated successfully!", notificationId));
        } else {
            logToConsole("[Update] Failed: " + result.error);
            notifier_.notify(Notification::status(Kind::Error, "Update failed: " + result.error, notificationId));
        }
        setRunning(false);
    });
}

void DataRefresh::setRunning(bool running)
{
    running_ = running;
    if (runningChanged_) runningChanged_();
}

} // namespace qorvid::state
