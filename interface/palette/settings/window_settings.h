#pragma once

#include "state/settings_store.h"

#include <string>

// The settings of the palette's window as the settings view shows and changes them.
namespace qorvid::palette {

struct PlacementChoice {
    state::PaletteMonitor monitor = state::PaletteMonitor::Game;
    int fixedMonitor = 1;
    bool operator==(const PlacementChoice&) const = default;
};

// "where the game is", "where the pointer is" or "always monitor N".
std::string placementText(const PlacementChoice& choice);

// The choice after this one, in the order: the game, the pointer, monitor 1 … monitor `monitorCount`,
// the game again. A monitor beyond the count (one unplugged) goes on with the game.
PlacementChoice nextPlacement(const PlacementChoice& choice, int monitorCount);

} // namespace qorvid::palette
