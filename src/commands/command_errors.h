#pragma once

// The prefixes of the host commands' error texts, each followed by the reason.
namespace qorvid::host::errors {

inline constexpr char accessStore[] = "Failed to access store: ";
inline constexpr char saveStore[] = "Failed to save store: ";
inline constexpr char getTimestamp[] = "Failed to get timestamp: ";
inline constexpr char invalidShortcut[] = "Invalid shortcut: ";
inline constexpr char registerShortcut[] = "Failed to register shortcut: ";
inline constexpr char unknownCommand[] = "Unknown command: ";
inline constexpr char invalidArguments[] = "Invalid arguments: ";

// What a worker waiting on the main thread hears when the program is closing.
inline constexpr char shuttingDown[] = "the program is shutting down";

} // namespace qorvid::host::errors
