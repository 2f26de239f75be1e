#pragma once

#include <optional>
#include <string_view>

namespace qorvid::data {

// Milliseconds since 1970 of a UTC time written "YYYY-MM-DDTHH:MM:SS" with optional fractional seconds
// and a closing "Z" (as the set documents date themselves); nothing for any other text.
std::optional<long long> parseUtcTime(std::string_view text);

} // namespace qorvid::data
