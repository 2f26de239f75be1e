#pragma once

// The names of the host commands.
namespace qorvid::host::commands {

inline constexpr char saveData[] = "save_data";
inline constexpr char loadData[] = "load_data";
inline constexpr char clearData[] = "clear_data";
inline constexpr char hideWindow[] = "hide_window";
inline constexpr char openSettings[] = "open_settings";
inline constexpr char updateGlobalHotkey[] = "update_global_hotkey";

} // namespace qorvid::host::commands
