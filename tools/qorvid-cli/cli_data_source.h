#pragma once

#include <filesystem>
#include <optional>

namespace qorvid::cli {

// The program's per-user data directory, found as the program finds it: QORVID_DATA_DIR when set, else
// the application identifier's folder under %APPDATA% (Windows) or $XDG_DATA_HOME (~/.local/share).
// Nothing when no base folder is known.
std::optional<std::filesystem::path> programDataDirectory();

// The program's stored refreshed set ("tft-data.json" in that directory), when there is one.
std::optional<std::filesystem::path> storedSetDataFile();

} // namespace qorvid::cli
