#pragma once

#include "lib/placement/window_placement.h"

class QWindow;

namespace qorvid::host {

// Moves the window, centered, onto the monitor the rule chooses from the desktop as it is now (its
// monitors, the focused window, the pointer). With no monitor at all the window stays where it is.
void placeOnChosenMonitor(QWindow& window, const PlacementRule& rule);

} // namespace qorvid::host
