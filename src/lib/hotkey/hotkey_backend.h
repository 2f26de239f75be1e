#pragma once

#include "data/result.h"
#include "lib/hotkey/accelerator.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace qorvid::host {

enum class KeyState { Pressed, Released };

// The operating system's side of the global hotkey facility: registers system-wide key combinations
// and reports their key events. Holding a combination down reports one press (key repeat is filtered
// out). Every call, and every report, happens on the main thread.
class HotkeyBackend {
public:
    using KeyHandler = std::function<void(const Accelerator&, KeyState)>;

    virtual ~HotkeyBackend() = default;

    // Succeeds once the combination is registered; fails with the reason the system refused it (for
    // example another program holds it).
    [[nodiscard]] virtual data::Result<void> registerHotkey(const Accelerator& accelerator) = 0;

    // Succeeds once the combination is released; fails with the reason.
    virtual data::Result<void> unregisterHotkey(const Accelerator& accelerator) = 0;

    // Why this platform offers no system-wide hotkeys at all (nothing when it does): then every
    // registration is refused for that reason, whichever the combination.
    virtual std::optional<std::string> unavailableReason() const { return std::nullopt; }
};

// The backend of the platform the program runs on; key events of registered combinations go to `onKey`.
// Needs a QGuiApplication.
std::unique_ptr<HotkeyBackend> createHotkeyBackend(HotkeyBackend::KeyHandler onKey);

} // namespace qorvid::host
