#include "lib/foreground.h"

namespace qorvid::host {

// The window managers give the focus on Qt's activation request; no process right is involved.
void bringToForeground(QWindow&) {}

void allowOtherInstanceForeground() {}

} // namespace qorvid::host
