#pragma once

class QWindow;

namespace qorvid::host {

// Brings a shown window to the front with the keyboard focus. Windows grants that only to the process the
// player gave input to last: the hotkey arrives on the main thread, so a show from there qualifies.
// Other systems need nothing beyond Qt's activation.
void bringToForeground(QWindow& window);

// Lets the running instance take the foreground when this later start hands it a request: Windows gave
// the right to this process (the player just started it), not to that one. Nothing elsewhere.
void allowOtherInstanceForeground();

} // namespace qorvid::host
