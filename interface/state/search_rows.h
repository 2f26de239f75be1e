#pragma once

#include "data/record_kind.h"
#include "state/match_scoring.h"
#include "state/palette_commands.h"
#include "state/scope_suggestions.h"
#include "state/subfilter_suggestions.h"

#include <optional>
#include <string_view>
#include <vector>

namespace qorvid::state {

// The groups of the palette's list, in the order that breaks ties between equally good groups.
enum class RowGroup { Subfilters, Filters, Commands, GameInfo, Champions, Items, Augments, Traits, Comps, Resources };

// One row: a subfilter or scope suggestion, a command, or a record (a hit of the results the rows were
// built from, which must outlive them).
struct SearchRow {
    int score = 0;
    const SubfilterSuggestionRow* subfilterSuggestion = nullptr;
    const ScopeSuggestionRow* scopeSuggestion = nullptr;
    const PaletteCommand* command = nullptr;
    const SearchHit* hit = nullptr;
};

struct SearchRowGroup {
    RowGroup group;
    std::vector<SearchRow> rows; // best first
    int best() const { return rows.front().score; }
    // The kind of the group's records; none for suggestions and commands.
    std::optional<data::RecordKind> recordKind() const;
};

struct SearchRowInputs {
    std::string_view query;
    std::string_view scope;
    const SearchResults& results;
    bool commands = true; // command rows may show (the palette leaves them out while its actions menu is open)
};

// The rows of the palette's list below the search field, group by group, the group with the best row
// first (equal groups in RowGroup order); the first row is what Enter opens. A typed query lists the
// subfilters it names (in any scope), the scopes and commands it names (in scope "all"), then the
// record groups of the results; a scope suggested only for its boost is never listed. A blank query
// lists the results' groups in RowGroup order (the scope's whole kind while browsing). Empty groups are
// left out, so an empty answer means nothing matched.
std::vector<SearchRowGroup> searchRows(const SearchRowInputs& inputs);

} // namespace qorvid::state
