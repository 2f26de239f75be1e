#pragma once

#include "hotkey_backend.h"

namespace qorvid::host {

// The backend where the windowing system offers no global hotkeys (Qt's offscreen platform, a Wayland
// session without X): every registration is refused with the same reason.
class UnavailableHotkeyBackend final : public HotkeyBackend {
public:
    explicit UnavailableHotkeyBackend(std::string reason) : reason_(std::move(reason)) {}

    std::optional<std::string> registerHotkey(const Accelerator&) override { return reason_; }
    std::optional<std::string> unregisterHotkey(const Accelerator&) override { return reason_; }
    std::optional<std::string> unavailableReason() const override { return reason_; }

private:
    std::string reason_;
};

} // namespace qorvid::host
