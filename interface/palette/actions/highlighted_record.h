#pragma once

#include "data/set_data.h"
#include "state/match_scoring.h"

#include <string_view>

namespace qorvid::palette {

// The record a highlighted list value denotes: a leading "recent-" or "favorite-" is stripped to give
// the plain id; the search results are looked through (champions, items, augments, traits, comps,
// game info, resources) for the value itself, then for the plain id; then the loaded data's
// champions, items, augments, traits, comps and game info for the plain id. Nothing (a category
// row, a suggestion) is nullptr.
const data::Json* resolveHighlightedRecord(std::string_view value, const state::SearchResults& results,
                                           const data::SetData* data);

} // namespace qorvid::palette
