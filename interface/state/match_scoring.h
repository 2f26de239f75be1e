#pragma once

#include "data/record_view.h"

#include <span>
#include <string_view>
#include <vector>

namespace qorvid::state {

using data::RecordView;

// A record list handed to the search: pointers to views owned elsewhere (the SetData, the saved comps,
// the resources catalogue), so lists can be narrowed and joined without copying.
using RecordList = std::span<const RecordView* const>;

struct SearchHit {
    const RecordView* view = nullptr;
    int score = 0;                             // 20, 40, 60, 80 or 100
    const data::Json& record() const { return *view->record; }
};

using SearchHits = std::vector<SearchHit>;

// The seven ranked lists, in this key order.
struct SearchResults {
    SearchHits champions, items, augments, traits, comps, gameInfo, resources;
};

inline constexpr int descriptionHitScore = 20;

// How well `query` matches `text` on the fixed scale 0, 40, 60, 80, 100: equal, prefix, substring,
// greedy in-order subsequence. The text is lower-cased but not trimmed; the query is both.
int scoreMatch(std::string_view text, std::string_view query);

// The same rule on a text that is already lower-case and a query already lower-cased and trimmed.
int scoreLowered(std::string_view lowerText, std::string_view lowerQuery);

// Scores every record of every list against the query and returns each list ranked on its own
// (score descending, ties in input order); records scoring 0 are dropped. Never called with a query
// that is empty after trimming: the scoped search answers that case itself.
SearchResults searchAll(std::string_view query, RecordList champions, RecordList items, RecordList augments,
                        RecordList traits, RecordList comps, RecordList gameInfo, RecordList resources = {});

// Pointers to every view of a list, for handing whole lists to searchAll.
std::vector<const RecordView*> allOf(const data::RecordViews& views);

} // namespace qorvid::state
