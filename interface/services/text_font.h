#pragma once

#include <QString>

namespace qorvid::services {

// Makes the font the views are set in available and returns its family. A build for a system without
// Inter (Windows, macOS) carries it in the program's resources and registers it here; on Linux the
// package depends on Debian's fonts-inter. Every build also registers "Inter Tabular", Inter with figures
// of one width, in which tables set their numbers.
QString installTextFont();

} // namespace qorvid::services
