#pragma once

#include "state/app_store.h"
#include "state/host_bridge.h"
#include "state/notifications.h"
#include "state/set_data_pipeline.h"
#include "state/settings_store.h"

#include <functional>
#include <memory>

namespace qorvid::state {

inline constexpr int staleReminderDelayMs = 2000;
inline constexpr int staleReminderDurationMs = 10000;
inline constexpr int storedDataNoticeDurationMs = 10000; // the notice of a stored set file moved aside

// What the interface does from the moment its stores are restored until the palette is usable: put the
// set data in place (the host's stored copy when valid, else the compiled-in dataset), re-apply a
// hotkey chosen earlier, complete the first-use task of the hotkey on every "window-toggled", and two
// seconds after the data is in place offer a refresh when it is more than seven days old.
class InterfaceStartup {
public:
    struct Services {
        AppStore& store;
        SettingsStore& settings;
        SetDataPipeline& pipeline;
        HostBridge& host;
        Notifier& notifier;
        Scheduler& scheduler;
        const Clock& clock;
    };

    explicit InterfaceStartup(Services services);

    // Starts the three tasks; `loadingEnded` runs exactly once, when the data task has finished.
    void start(std::function<void()> loadingEnded);

    // The refresh offered by the reminder, with its notifications.
    void runReminderUpdate();

private:
    void loadData(std::function<void()> loadingEnded);
    void restoreHotkey();
    void remindIfStale();

    Services services_;
    std::unique_ptr<HostBridge::Subscription> windowToggled_;
};

} // namespace qorvid::state
