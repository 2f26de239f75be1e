#include "lib/window_remap.h"

namespace qorvid::host {

void mapAgain(QWindow&) {}

} // namespace qorvid::host
