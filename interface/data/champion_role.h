#pragma once

#include <string>
#include <string_view>

namespace qorvid::data {

// A champion's role as a player reads it: the game's "ADReaper" is "AD Reaper", "HFighter" (either
// damage) "Hybrid Fighter", "ADCasterFormSwapper" "AD Caster Form Swapper". Empty for an empty role.
std::string roleLabel(std::string_view role);

} // namespace qorvid::data
