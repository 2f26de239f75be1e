#pragma once

#include "data/json.h"

#include <optional>
#include <string_view>
#include <vector>

namespace qorvid::data {

struct ComputedAmountValues {
    std::vector<double> values; // per star, indexed as the ability's variables
    bool isStatRatio = false;   // a share of a stat ("DamagePercentArmor" 1.2 is 120 % of Armor)
};

// The values of a computed amount the game builds from variables its name does not give away (the
// cards of a passive that also adds a bonus, a wave that deals a share of the first one). Each known
// amount applies only when the ability has every variable it needs; nothing otherwise.
std::optional<ComputedAmountValues> computedAmount(std::string_view name, const Json& variables);

} // namespace qorvid::data
