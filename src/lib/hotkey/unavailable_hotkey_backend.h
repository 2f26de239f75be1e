#pragma once

#include "lib/hotkey/hotkey_backend.h"

namespace qorvid::host {

// The backend where the windowing system offers no global hotkeys (Qt's offscreen platform, a Wayland
// session without X): every registration is refused with the same reason.
class UnavailableHotkeyBackend final : public HotkeyBackend {
public:
    explicit UnavailableHotkeyBackend(std::string reason) : reason_(std::move(reason)) {}

    data::Result<void> registerHotkey(const Accelerator&) override { return data::Result<void>::failure(reason_); }
    data::Result<void> unregisterHotkey(const Accelerator&) override { return data::Result<void>::failure(reason_); }
    std::optional<std::string> unavailableReason() const override { return reason_; }

private:
    std::string reason_;
};

} // namespace qorvid::host
