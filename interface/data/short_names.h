#pragma once

#include <span>
#include <string>
#include <string_view>

namespace qorvid::data {

// The short names players write for a champion or item ("j4", "qss", "dcap"), looked up by the record's
// name in any case, blanks around it ignored; none for other names. From the compiled-in table
// short_names.json.
std::span<const std::string> shortNamesOf(std::string_view name);

} // namespace qorvid::data
