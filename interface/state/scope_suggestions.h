#pragma once

#include "state/search_scope.h"

#include <string_view>
#include <vector>

namespace qorvid::state {

// The colors of a suggestion badge: a translucent fill and a text color (sRGB hex).
struct BadgeColors {
    std::string_view fill;
    double fillOpacity;
    std::string_view text;
};

// A row of the scope suggestion table: a scope the typed word can jump to.
struct ScopeSuggestionRow {
    std::string_view scope;
    std::string_view label;
    std::vector<std::string_view> keywords;
    BadgeColors colors;
    int boost; // added to every score of the row
};

// The eight rows, in the order that breaks ties.
const std::vector<ScopeSuggestionRow>& scopeSuggestionRows();

struct ScopeSuggestion {
    const ScopeSuggestionRow* row;
    int score;
    // Whether the query matched the row's label or keywords, rather than the row being suggested for
    // its boost alone.
    bool matchesQuery() const { return score > row->boost; }
};

// The rows the query suggests, best first (ties in table order); nothing for a blank query. A keyword
// equal to the query scores 100, beginning with it 70, containing it 50; the label 100, 75 and 55;
// when neither matched, the best closeness score of label and keywords; then the row's boost.
std::vector<ScopeSuggestion> suggestScopes(std::string_view query);

// How closely a query's characters appear in order in a text (both lower-case): 0 when they do not all
// appear, else 10, plus 2 for every matched character right after the previous match, plus up to 10
// for a text barely longer than the query.
int closenessScore(std::string_view text, std::string_view query);

} // namespace qorvid::state
