#include "palette/settings/window_settings.h"

namespace qorvid::palette {

using state::PaletteMonitor;

std::string placementText(const PlacementChoice& choice)
{
    switch (choice.monitor) {
    case PaletteMonitor::Pointer: return "where the pointer is";
    case PaletteMonitor::Fixed: return "always monitor " + std::to_string(choice.fixedMonitor);
    case PaletteMonitor::Game: break;
    }
    return "where the game is";
}

PlacementChoice nextPlacement(const PlacementChoice& choice, int monitorCount)
{
    switch (choice.monitor) {
    case PaletteMonitor::Game: return {PaletteMonitor::Pointer, 1};
    case PaletteMonitor::Pointer: return {PaletteMonitor::Fixed, 1};
    case PaletteMonitor::Fixed:
        if (choice.fixedMonitor < monitorCount && choice.fixedMonitor < state::maxFixedMonitor)
            return {PaletteMonitor::Fixed, choice.fixedMonitor + 1};
        break;
    }
    return {PaletteMonitor::Game, 1};
}

} // namespace qorvid::palette
