#pragma once

#include "data/json.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qorvid::data {

// The per-star values a placeholder stands for, indexed as in AbilityVariables (1 to 3 are the star
// levels), and whether they are fractions of a whole (a percent-like variable name).
struct ScalingValues {
    std::vector<double> values;
    bool isPercent = false;
    std::string key;          // the variable the values come from
};

// A variable name is percent-like when it contains "Percent", "Ratio", "Falloff" or "Bonus".
bool isPercentLike(std::string_view name);

// Finds the values of the variable `name` in `variables` (a map from variable name to a list of numbers),
// trying the exact name, the name without its
// "Modified", "Total" and "Bonus" prefixes, keyword rules for damage, shields, heals and durations, a
// name ending, and finally each capitalized word. Null values never qualify; entries of a list that are
// not numbers read as 0. Nothing when no variable fits or `variables` is not a map.
std::optional<ScalingValues> findScalingValues(std::string_view name, const Json& variables);

} // namespace qorvid::data
