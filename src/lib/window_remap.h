#pragma once

class QWindow;

namespace qorvid::host {

// Asks the window system to map a window Qt holds as shown but that was unmapped behind Qt's back,
// without changing Qt's own state of the window (a hide and show there would race the same way). On
// Windows nothing unmaps a shown window behind Qt's back, so there it does nothing.
void mapAgain(QWindow& window);

} // namespace qorvid::host
