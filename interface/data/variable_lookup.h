#pragma once

#include "data/json.h"

#include <string_view>

namespace qorvid::data {

// The value a placeholder's name stands for in a map of variables: the entry of exactly that name, else
// the first whose name equals it ignoring case (the game writes "@Rounds@" for the variable "rounds").
// Null when `variables` is no map or has no such entry.
const Json* findVariable(const Json& variables, std::string_view name);

} // namespace qorvid::data
