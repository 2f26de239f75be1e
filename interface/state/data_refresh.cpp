#include "state/data_refresh.h"

#include "data/patch_name.h"
#include "state/console_log.h"

#include <cstdio>
#include <utility>

namespace qorvid::state {

std::string updatedDataSummary(const data::SetData& setData)
{
    std::string summary = "Set " + std::to_string(setData.setNumber()) + " · " + std::string(setData.setName());
    if (!setData.version().empty()) summary += " · " + data::patchName(setData.version());
    return summary;
}

std::string downloadProgressText(long long received, long long total)
{
    const auto megabytes = [](long long bytes) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(bytes) / 1e6);
        return std::string(text);
    };
    if (total > 0) return megabytes(received) + " of " + megabytes(total) + " MB";
    return megabytes(received) + " MB";
}

DataRefresh::DataRefresh(SetDataPipeline& pipeline, Notifier& notifier) : pipeline_(pipeline), notifier_(notifier) {}

void DataRefresh::start()
{
    using Kind = Notification::Kind;
    if (running_) return;
    setRunning(true);
    notifier_.notify(Notification::status(Kind::Loading, updatingDataNotice, dataUpdateNoticeId));
    pipeline_.updateSetData([this](UpdateResult result) {
        setProgress({});
        if (result.success) {
            Notification done = Notification::status(Kind::Success, dataUpdatedNotice, dataUpdateNoticeId);
            done.description = updatedDataSummary(*result.data);
            notifier_.notify(std::move(done));
        } else {
            logToConsole("[Update] Failed: " + result.error);
            notifier_.notify(Notification::status(Kind::Error, "Update failed: " + result.error, dataUpdateNoticeId));
        }
        setRunning(false);
        if (std::exchange(again_, false)) start();
    }, [this](long long received, long long total) { setProgress(downloadProgressText(received, total)); });
}

void DataRefresh::startAfresh()
{
    if (running_) again_ = true;
    else start();
}

void DataRefresh::setProgress(std::string progress)
{
    if (progress == progress_) return;
    progress_ = std::move(progress);
    if (progressChanged_) progressChanged_();
}

void DataRefresh::setRunning(bool running)
{
    running_ = running;
    if (runningChanged_) runningChanged_();
}

} // namespace qorvid::state
