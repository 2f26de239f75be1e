#pragma once

#include "lib/hotkey/hotkey_backend.h"

namespace qorvid::host {

class EventHub;
class Windows;

// The one handler of whichever hotkey is registered. A press hides the palette when it is shown, and
// otherwise shows it, focuses it and tells every listener ("window-toggled"). A release does nothing.
// Main thread; never takes the AppState lock.
void onHotkeyEvent(KeyState state, Windows& windows, EventHub& events);

// Shows the palette with focus and tells every listener ("window-toggled"), as a press does when it is
// hidden. The later starts of Qorvid and the tray icon show it this way too.
void showPalette(Windows& windows, EventHub& events);

} // namespace qorvid::host
