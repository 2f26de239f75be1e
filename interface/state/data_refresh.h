#pragma once

#include "data/translatable.h"
#include "state/notifications.h"
#include "state/set_data_pipeline.h"

#include <functional>
#include <string>

namespace qorvid::state {

// The one notice every data update shows (the palette's, the start-up reminder's): an update that starts
// replaces the reminder inviting it, and two updates never stack two notices.
inline constexpr char dataUpdateNoticeId[] = "data-update";
// Its titles: while it runs, and when it succeeded ("Update failed: " and the error when it did not).
inline constexpr char updatingDataNotice[] = QT_TRANSLATE_NOOP("Qorvid", "Updating TFT data...");
inline constexpr char dataUpdatedNotice[] = QT_TRANSLATE_NOOP("Qorvid", "Data updated successfully!");

// The data refresh the palette offers (its "System" row and the settings view's button): one at a time,
// with a loading notice that turns into the outcome. Refreshes started elsewhere are not counted.
// What a successful refresh brought, for its notice: "Set 16 · Lores & Legends · patch 16.2.1" (no patch
// part when the document has no version).
std::string updatedDataSummary(const data::SetData& setData);

// How much of the download has arrived: "12.3 of 40.0 MB", or "12.3 MB" when the whole size is unknown.
std::string downloadProgressText(long long received, long long total);

class DataRefresh {
public:
    DataRefresh(SetDataPipeline& pipeline, Notifier& notifier);

    bool running() const { return running_; }
    // The download's progress while one runs (downloadProgressText), else empty.
    const std::string& progress() const { return progress_; }

    // Starts a refresh unless one started here still runs.
    void start();
    // Starts a refresh, or, while one runs, another once it ends: what changed since the running one
    // began (the game language) is fetched too.
    void startAfresh();

    // Called each time running() changes.
    void onRunningChanged(std::function<void()> listener) { runningChanged_ = std::move(listener); }
    // Called each time progress() changes.
    void onProgressChanged(std::function<void()> listener) { progressChanged_ = std::move(listener); }

private:
    void setRunning(bool running);
    void setProgress(std::string progress);

    SetDataPipeline& pipeline_;
    Notifier& notifier_;
    bool running_ = false;
    bool again_ = false;
    std::string progress_;
    std::function<void()> runningChanged_;
    std::function<void()> progressChanged_;
};

} // namespace qorvid::state
