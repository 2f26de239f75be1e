#include "lib/host.h"

#include "lib/hotkey/accelerator.h"
#include "lib/hotkey/toggle_handler.h"
#include "lib/window_labels.h"

namespace qorvid::host {

Host::Host(QQmlEngine& engine, QUrl rootPage, QString setDataStorePath)
    : windows_(engine, std::move(rootPage)),
      hotkey_(createHotkeyBackend([this](const Accelerator&, KeyState state) { onHotkeyEvent(state, windows_, events_); })),
      setDataStore_(std::move(setDataStorePath)),
      commands_(CommandServices{appState_, setDataStore_, windows_, *hotkey_, mainThread_, workers_}),
      mainBridge_(commands_, events_, mainThread_, mainWindowLabel),
      settingsBridge_(commands_, events_, mainThread_, settingsWindowLabel),
      pageBridge_(windows_, mainBridge_, settingsBridge_)
{
}

Host::~Host()
{
    // Workers waiting on the main thread are let go before the pool is waited for.
    mainThread_.close();
    workers_.waitForDone();
}

data::Result<void> Host::runSetupHook()
{
    const auto accelerator = parseAccelerator(defaultShortcut);
    if (!accelerator.ok()) return data::Result<void>::failure(accelerator.error());
    if (!hotkey_->unavailableReason()) {
        if (auto registered = hotkey_->registerHotkey(accelerator.value()); !registered) return registered;
    }
    windows_.attachFocusLossRule();
    return data::Result<void>::success();
}

void Host::showPalette()
{
    qorvid::host::showPalette(windows_, events_);
}

state::HostBridge& Host::bridge(const std::string& windowLabel)
{
    return windowLabel == settingsWindowLabel ? settingsBridge_ : mainBridge_;
}

} // namespace qorvid::host
