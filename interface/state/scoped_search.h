#pragma once

#include "state/app_snapshot.h"
#include "state/match_scoring.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qorvid::state {

// The palette's seven result lists for one state of the AppStore, shared and immutable. It keeps alive
// everything its hits point at: the set data, the saved comps and their views.
struct ScopedSearchResults {
    SearchResults lists;
    bool ranked = false; // false while browsing an empty query: the lists are in data order and unscored
    std::shared_ptr<const void> source;
};

using ScopedSearchResultsPtr = std::shared_ptr<const ScopedSearchResults>;

// The scoped search derived from the AppStore. It narrows the global search to the store's scope and
// subfilter, lists the scope's whole kind for an empty query (nothing in scope "all"), leaves out
// hidden champions, items, augments and traits and augments without a usable picture, and lists the
// saved comps ahead of the data's comps.
//
// The result is memoised on its five inputs — data, query, searchScope, activeSubfilter and
// customComps, the data and the comps by identity — so asking again for an unchanged state returns the
// very same result, and views can compare lists by identity.
class ScopedSearch {
public:
    ScopedSearchResultsPtr resultsFor(const AppSnapshot& state);

private:
    struct Source;
    struct Inputs {
        const void* data = nullptr;
        const void* customComps = nullptr;
        std::string query;
        SearchScope scope;
        std::optional<Subfilter> subfilter;
        bool operator==(const Inputs&) const = default;
    };

    // The seven lists searchAll scores for a scope, in its order.
    std::array<RecordList, 7> listsToScore(std::string_view scope) const;

    std::shared_ptr<const Source> source_;
    std::optional<Inputs> inputs_;
    ScopedSearchResultsPtr results_;
};

} // namespace qorvid::state
