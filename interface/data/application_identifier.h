#pragma once

namespace qorvid::data {

// Names the per-user data directory (and the program's own files and channels).
inline constexpr char applicationIdentifier[] = "com.dralmo.qorvid";

} // namespace qorvid::data
