#pragma once

#include "data/set_data.h"
#include "data/translatable.h"

#include <string>
#include <string_view>

// The texts of the settings view that depend on the data or the platform, in the interface's language.
namespace qorvid::palette {

// "Version: {the program's version}".
std::string programVersionLine();

// "TFT Set {set} • Patch {patch}"; "TFT Set 16 • loading..." while no data is loaded.
std::string setDataLine(const data::SetData* data);

// "Press {mod}+Shift+I to toggle window", {mod} being "⌘" on a Mac and "Ctrl" elsewhere.
std::string toggleHint(std::string_view platformName);

// "On — {n} pictures cached" ("1 picture") while the game's art is downloaded, else "Off".
std::string gameArtDetail(bool downloading, int cachedPictures);

// The notice once the player's local data is erased.
inline constexpr std::string_view localDataClearedNotice = QT_TRANSLATE_NOOP("Qorvid", "Local data cleared");

} // namespace qorvid::palette
