#pragma once

#include "data_directory.h"

// The application's identity, fixed in the program.
namespace qorvid::host {

inline constexpr char productName[] = "Qorvid";
inline constexpr char productVersion[] = "0.1.0";
// Names the per-user data directory, which the interface's services find.
using services::applicationIdentifier;

} // namespace qorvid::host
