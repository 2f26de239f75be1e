#pragma once

#include "data/json.h"
#include "data/result.h"

namespace qorvid::data {

// Fails with the first check a set document fails, in this order: "Invalid set number", "Invalid set
// name", "No champions found", "No items found", "No traits found". A document that fails is never put
// into use.
Result<void> checkSetData(const Json& document);

} // namespace qorvid::data
