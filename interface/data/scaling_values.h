#pragma once

#include "data/json.h"

#include <optional>
#include <string_view>
#include <vector>

namespace qorvid::data {

// The per-star values a placeholder stands for, indexed as in AbilityVariables (1 to 3 are the star
// levels), and whether they are fractions of a whole (a percent-like variable name).
struct ScalingValues {
    std::vector<double> values;
    bool isPercent = false;
    bool isStatRatio = false; // a fraction of a stat ("PercentArmorDamage" 1.8): shown as a percentage
};

// A variable name is percent-like when it contains "Percent", "Ratio", "Falloff" or "Bonus".
bool isPercentLike(std::string_view name);

// Finds the values of the variable `name` in `variables` (a map from variable name to a list of numbers),
// trying the exact name, the game's known computed amounts (a sum of parts, maybe times a factor), the sum of ADDamage and APDamage for "TotalDamage", the name without its
// "Modified", "Total" and "Bonus" prefixes, keyword rules for damage, shields, heals and durations, a
// name ending, and finally each capitalised word. Null values never qualify; entries of a list that are
// not numbers read as 0. Nothing when no variable fits or `variables` is not a map.
std::optional<ScalingValues> findScalingValues(std::string_view name, const Json& variables);

} // namespace qorvid::data
