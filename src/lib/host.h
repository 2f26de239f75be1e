#pragma once

#include "commands/host_commands.h"
#include "commands/json_store.h"
#include "lib/app_state.h"
#include "lib/event_hub.h"
#include "lib/host_windows.h"
#include "lib/hotkey/hotkey_backend.h"
#include "lib/main_thread.h"
#include "lib/window_bridge.h"

#include <QThreadPool>

#include <memory>
#include <optional>
#include <string>

class QQmlEngine;

namespace qorvid::host {

// The host's parts, wired together: AppState, the windows, the global hotkey, the set data store, the
// command boundary and the event hub, and the bridges the interface layer reaches them through.
// Lives on the main thread.
class Host {
public:
    // `setDataStorePath` is the file of the stored set data ("tft-data.json" in the per-user data
    // directory in the program).
    Host(QQmlEngine& engine, QUrl rootPage, QString setDataStorePath);
    ~Host();

    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // The set-up hook, once the palette exists: registers the default hotkey and attaches the
    // focus-loss rule. Fails with the reason start-up must be aborted. Where the platform has no global
    // hotkeys at all the start goes on without one (see hotkeyUnavailableReason).
    data::Result<void> runSetupHook();

    // Why no global hotkey can be had on this platform; nothing when the platform offers them.
    std::optional<std::string> hotkeyUnavailableReason() const { return hotkey_->unavailableReason(); }

    // Shows the palette with focus and tells the pages, as the hotkey does.
    void showPalette();
    EventHub& events() { return events_; }

    Windows& windows() { return windows_; }

    // The host as the pages of the window labeled `windowLabel` ("main" or "settings") see it.
    state::HostBridge& bridge(const std::string& windowLabel);
    // The host as the interface sees it: each command through the bridge of the window whose page acts.
    state::HostBridge& pageBridge() { return pageBridge_; }

private:
    AppState appState_;
    MainThread mainThread_;
    EventHub events_;
    Windows windows_;
    std::unique_ptr<HotkeyBackend> hotkey_;
    JsonStore setDataStore_;
    QThreadPool workers_;
    HostCommands commands_;
    WindowBridge mainBridge_;
    WindowBridge settingsBridge_;
    PageBridge pageBridge_;
};

} // namespace qorvid::host
