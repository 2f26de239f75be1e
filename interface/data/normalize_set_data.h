#pragma once

#include "data/json.h"
#include "data/result.h"

namespace qorvid::data {

// Turns a set document in file form into the form the interface works with: every item's `stats`
// becomes its ItemStats and every champion's `abilityVariables` list becomes a map from name to values.
// Every other field is taken over unchanged. Fails, with a message, when `items` or `champions` is not
// a list. Stats that already are ItemStats and variables that already are a map are taken over as they
// are, so a normalized document comes out unchanged.
Result<Json> normalizeSetData(Json document);

} // namespace qorvid::data
