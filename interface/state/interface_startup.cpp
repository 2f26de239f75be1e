#include "state/interface_startup.h"

#include "data/compiled_in_set_data.h"
#include "data/patch_name.h"
#include "data/translatable.h"
#include "state/console_log.h"
#include "state/data_refresh.h"
#include "state/host_names.h"
#include "state/onboarding_tasks.h"

namespace qorvid::state {

InterfaceStartup::InterfaceStartup(Services services) : services_(services) {}

void InterfaceStartup::start(std::function<void()> loadingEnded)
{
    windowToggled_ = services_.host.listen(hostEvent::windowToggled, [this](const data::Json&) {
        services_.store.completeOnboardingTask(task::toggleQorvid);
    });
    restoreHotkey();
    loadData(std::move(loadingEnded));
}

void InterfaceStartup::loadData(std::function<void()> loadingEnded)
{
    services_.pipeline.loadStoredSetData([this, loadingEnded](data::SetDataPtr stored, const std::string& movedAsideTo) {
        if (!movedAsideTo.empty())
            services_.notifier.notify(Notification{
                .kind = Notification::Kind::Error,
                .title = QT_TRANSLATE_NOOP("Qorvid", "Stored game data could not be read"),
                .id = {},
                .description = "It was kept as " + movedAsideTo + ". The built-in data is used until the next Update Data.",
                .actionLabel = {},
                .action = {},
                .durationMs = storedDataNoticeDurationMs,
            });
        if (!stored) {
            data::Json document = data::loadCompiledInSetData();
            if (document.is_null())
                logToConsole("[App] Initialization failed: the compiled-in dataset could not be read");
            else // dated by the document itself: the program does not claim a refresh it never made
                services_.store.setData(data::makeSetData(std::move(document)), data::compiledInSetDataTime());
        }
        services_.scheduler.after(staleReminderDelayMs, [this] { remindIfStale(); });
        loadingEnded();
    });
}

void InterfaceStartup::restoreHotkey()
{
    const std::string hotkey = services_.settings.state()->globalHotkey;
    if (hotkey.empty() || hotkey == defaultGlobalHotkey) return; // the host registers the default itself
    services_.host.invoke(hostCommand::updateGlobalHotkey, data::Json{{"shortcut", hotkey}}, [this](HostBridge::Reply reply) {
        if (reply) return;
        logToConsole("[App] Failed to restore hotkey: " + reply.error());
        services_.settings.setGlobalHotkey(std::string(defaultGlobalHotkey));
    });
}

void InterfaceStartup::remindIfStale()
{
    const AppSnapshot& state = *services_.store.state();
    if (!isSetDataStale(state.lastUpdate, services_.clock.nowMs())) return;
    // The data a first start shows is the program's own: say so rather than speak of an update.
    const bool builtIn = state.data && state.lastUpdate == data::compiledInSetDataTime();
    services_.notifier.notify(Notification{
        .kind = Notification::Kind::Plain,
        .title = QT_TRANSLATE_NOOP("Qorvid", "Data update available"),
        .id = dataUpdateNoticeId,
        .description = builtIn ? "Qorvid is showing its built-in data from " + data::patchName(state.data->version())
                                     + ". Choose Update to get the current patch."
                               : "TFT data has not been updated in 7+ days. Update now?",
        .actionLabel = QT_TRANSLATE_NOOP("Qorvid", "Update"),
        .action = [this] { runReminderUpdate(); },
        .durationMs = staleReminderDurationMs,
    });
}

void InterfaceStartup::runReminderUpdate()
{
    using Kind = Notification::Kind;
    services_.notifier.notify(Notification::status(Kind::Loading, updatingDataNotice, dataUpdateNoticeId));
    services_.pipeline.updateSetData([this](UpdateResult result) {
        if (!result.success) {
            services_.notifier.notify(Notification::status(Kind::Error, "Update failed: " + result.error, dataUpdateNoticeId));
            return;
        }
        Notification done = Notification::status(Kind::Success, dataUpdatedNotice, dataUpdateNoticeId);
        done.description = updatedDataSummary(*result.data);
        services_.notifier.notify(std::move(done));
    });
}

} // namespace qorvid::state
