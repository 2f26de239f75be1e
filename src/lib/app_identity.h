#pragma once

#include "data/build_settings.h"
#include "services/data_directory.h"

// The application's identity, fixed in the program.
namespace qorvid::host {

inline constexpr char productName[] = "Qorvid";
using data::build::productVersion;
// Names the per-user data directory, which the interface's services find.
using services::applicationIdentifier;

} // namespace qorvid::host
