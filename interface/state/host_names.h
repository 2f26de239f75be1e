#pragma once

// The names the interface and the host share: the host's commands and its one event. They sit beside
// HostBridge, the interface's only way to the host, so the host's command table and event hub and the
// interface's callers all name them from here.
namespace qorvid::state {

namespace hostCommand {
inline constexpr char saveData[] = "save_data";
inline constexpr char loadData[] = "load_data";
inline constexpr char clearData[] = "clear_data";
inline constexpr char hideWindow[] = "hide_window";
inline constexpr char openSettings[] = "open_settings";
inline constexpr char updateGlobalHotkey[] = "update_global_hotkey";
} // namespace hostCommand

// The member of load_data's answer, beside "data" and "timestamp", that names where an unreadable stored
// file was moved aside; present once, in the first answer after the move.
inline constexpr char movedAsideToMember[] = "movedAsideTo";

namespace hostEvent {
// Told to the pages when the hotkey has shown the palette; its payload is null.
inline constexpr char windowToggled[] = "window-toggled";
} // namespace hostEvent

} // namespace qorvid::state
