#pragma once

#include "data/application_identifier.h"

#include <QString>

namespace qorvid::services {

using data::applicationIdentifier;

// The per-user application data directory, named after the application identifier: under the roaming
// application data folder on Windows (%APPDATA%), under $XDG_DATA_HOME (~/.local/share) elsewhere. The
// environment variable QORVID_DATA_DIR, when set, names another directory (tests use it).
QString perUserDataDirectory();

// The per-user directory of data that can be fetched again (the art cache): under the machine's own
// application data folder on Windows (%LOCALAPPDATA%), so it does not roam with the profile; the data
// directory elsewhere, and wherever QORVID_DATA_DIR is set.
QString perUserCacheDirectory();

} // namespace qorvid::services
