#pragma once

#include "data/application_identifier.h"

#include <QString>

namespace qorvid::services {

using data::applicationIdentifier;

// The per-user application data directory, named after the application identifier: under the roaming
// application data folder on Windows (%APPDATA%), under $XDG_DATA_HOME (~/.local/share) elsewhere. The
// environment variable QORVID_DATA_DIR, when set, names another directory (tests use it).
QString perUserDataDirectory();

} // namespace qorvid::services
