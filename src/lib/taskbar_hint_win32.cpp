#include "lib/taskbar_hint.h"

namespace qorvid::host {

// Qt::Tool windows get no taskbar button on Windows.
void hideFromTaskbar(QWindow&) {}

} // namespace qorvid::host
