#pragma once

#include <string>
#include <string_view>

namespace qorvid::data {

// A data version as players name the patch: "Patch " and its first two numbers ("Patch 16.2" for
// "16.2.999.0000+branch.releases-16-2.content.release", "Patch 15.24" for "15.24.1"). A version that
// does not begin with two numbers is kept whole after "Patch ".
std::string patchName(std::string_view version);

} // namespace qorvid::data
