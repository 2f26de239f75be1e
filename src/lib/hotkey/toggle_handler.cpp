#include "lib/hotkey/toggle_handler.h"

#include "lib/event_hub.h"
#include "lib/host_windows.h"
#include "lib/window_labels.h"
#include "state/host_names.h"

#include <QWindow>

namespace qorvid::host {

void onHotkeyEvent(KeyState state, Windows& windows, EventHub& events)
{
    if (state == KeyState::Released) return;
    const QString palette = QString::fromUtf8(mainWindowLabel);
    if (!windows.window(palette)) return;
    if (windows.isVisible(palette)) {
        windows.hide(palette);
        return;
    }
    showPalette(windows, events);
}

void showPalette(Windows& windows, EventHub& events)
{
    if (!windows.window(QString::fromUtf8(mainWindowLabel))) return;
    windows.showMainWithFocus();
    events.publish(state::hostEvent::windowToggled, nullptr);
}

} // namespace qorvid::host
