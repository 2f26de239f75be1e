#pragma once

#include "data/json.h"
#include "data/result.h"

#include <string_view>

namespace qorvid::data {

// How deeply arrays and objects may nest in a document read from outside (a file, a download, the
// command line). Real documents stay below ten levels; the bound keeps recursive copies and dumps of a
// hostile document from exhausting the stack.
inline constexpr int maxJsonDepth = 256;

// Parses JSON text that comes from outside. Fails, with a short reason of our own ("not valid JSON
// (byte 12)", "nested deeper than 256 levels"), on invalid JSON, invalid UTF-8 in a string or a document
// nested deeper than maxJsonDepth. Never throws.
Result<Json> parseJsonText(std::string_view text);

} // namespace qorvid::data
