#pragma once

#include "state/search_scope.h"
#include "state/subfilter.h"

#include <string_view>
#include <vector>

namespace qorvid::state {

// A row of the subfilter suggestion table: a champion cost, augment tier or trait type the typed word can
// jump to, with the scope it applies to.
struct SubfilterSuggestionRow {
    Subfilter subfilter;
    std::string_view scope;
    std::vector<std::string_view> keywords;
    std::string_view label;
};

// The rows, in the order that breaks ties.
const std::vector<SubfilterSuggestionRow>& subfilterSuggestionRows();

struct SubfilterSuggestion {
    const SubfilterSuggestionRow* row;
    int score;
};

// The rows the query suggests, best first (ties in table order); nothing for a blank query. A row scores
// its best keyword: equal to the query 100, beginning with it 70, containing it 50.
std::vector<SubfilterSuggestion> suggestSubfilters(std::string_view query);

} // namespace qorvid::state
