#pragma once

#include "data/set_data.h"

#include <string>

// The texts of the palette's footer and of the last-update label it shares with the settings view.
namespace qorvid::palette {

// The set the footer and the settings view name while no data is loaded.
inline constexpr long long setNumberWithoutData = 16;

// "Never" for 0; else by whole days since `lastUpdate`: "Today HH:mm", "Yesterday HH:mm", "{d} days
// ago" up to six days, and the short date of the default locale (the system's)
// from seven on. Times are local, on a 24-hour clock.
std::string lastUpdateLabel(long long lastUpdate, long long nowMs);

// "Patch {patch} • Updated {label}", the patch as players write it ("Patch 16.2"), from the version
// "15.24.1" while no data is loaded.
std::string footerVersionText(const data::SetData* data, long long lastUpdate, long long nowMs);

// "TFT Set {set} • Last updated: {when}": the set 16 while no data is loaded, "Never" or the local
// date and time of the last update.
std::string footerVersionHover(const data::SetData* data, long long lastUpdate);

} // namespace qorvid::palette
