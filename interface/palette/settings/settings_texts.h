#pragma once

#include "data/set_data.h"

#include <string>
#include <string_view>

// The texts of the settings view that depend on the data or the platform.
namespace qorvid::palette {

// "Version: {the program's version}".
std::string programVersionLine();

// "TFT Set {set} • Patch {patch}"; "TFT Set 16 • loading..." while no data is loaded.
std::string setDataLine(const data::SetData* data);

// "Press {mod}+Shift+I to toggle window", {mod} being "⌘" on a Mac and "Ctrl" elsewhere.
std::string toggleHint(std::string_view platformName);

} // namespace qorvid::palette
