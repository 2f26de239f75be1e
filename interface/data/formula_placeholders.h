#pragma once

#include "data/json.h"

#include <optional>
#include <string>
#include <string_view>

namespace qorvid::data {

// Replaces every placeholder "@…@" of an item or augment description. Names in the placeholder are
// replaced by their variables (a list by its element for `starLevel`, or all elements joined by ","
// without one); a placeholder naming a missing variable, or holding "TFTUnitProperty" or "TFT_Augment",
// disappears. What is then arithmetic is evaluated and written rounded to two decimals ("@Crit*100@"
// with 0.1000000015 gives "10"); anything else stays as the text it became, never evaluated. With no
// variables (null) every placeholder disappears.
std::string evaluateFormulaPlaceholders(std::string_view text, const Json* variables,
                                        std::optional<int> starLevel = std::nullopt);

} // namespace qorvid::data
