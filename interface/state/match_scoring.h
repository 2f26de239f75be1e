#pragma once

#include "data/record_view.h"

#include <span>
#include <string_view>
#include <vector>

namespace qorvid::state {

using data::RecordView;

// A record list handed to the search: pointers to views owned elsewhere (the SetData, the saved comps,
// the resources catalog), so lists can be narrowed and joined without copying.
using RecordList = std::span<const RecordView* const>;

struct SearchHit {
    const RecordView* view = nullptr;
    int score = 0;                             // one of the match scores below, a radiant item's one less
    const data::Json& record() const { return *view->record; }
};

using SearchHits = std::vector<SearchHit>;

// The seven ranked lists, in this key order.
struct SearchResults {
    SearchHits champions, items, augments, traits, comps, gameInfo, resources;
};

// How well a query matches a name, best first. Every forgiving match (short name aside) ranks below an
// exact, prefix or word-prefix match; a short name is a name players really use, so it ranks right
// below the full name.
namespace matchScore {
inline constexpr int exact = 100;            // "ahri"
inline constexpr int shortName = 90;         // "j4" for Jarvan IV
inline constexpr int prefix = 80;            // "ah"
inline constexpr int readingExact = 78;      // the name as typed on another keyboard: "acao", "jinkesi", "ㅇㄹ"
inline constexpr int compactExact = 76;      // punctuation and blanks ignored: "kogmaw", "bf sword"
inline constexpr int shortNamePrefix = 75;   // "qs" for Quicksilver ("qss")
inline constexpr int compactPrefix = 74;     // "titans" for Titan's Resolve
inline constexpr int readingPrefix = 73;     // the beginning of such a form: "jink", "あり" for アーリの剣
inline constexpr int wordPrefix = 70;        // "edge" for Infinity Edge
inline constexpr int initials = 65;          // "ie" for Infinity Edge
inline constexpr int substring = 60;         // "hr"
inline constexpr int oneTypo = 50;           // "ahir", in a word of four or more letters
inline constexpr int inWordSubsequence = 40; // "ari": in order, inside one word
inline constexpr int description = 20;       // the query is a whole word of the description
} // namespace matchScore

inline constexpr int descriptionHitScore = matchScore::description;

// How well `query` matches `text`: the best of the match scores above (no short names). The text is
// lower-cased but not trimmed; the query is both.
int scoreMatch(std::string_view text, std::string_view query);

// Scores every record of every list against the query and returns each list ranked on its own
// (score descending, ties in input order); records scoring 0 are dropped. Names take every match above,
// and so do their alternate names: a record's English name, and the forms a keyboard of the name's script
// types (script_matching.h), which rank below the name's own exact and prefix matches;
// keywords and categories the plain ones (no short names); a description counts only where the query
// is a whole word of it, and only for items, game-info entries and resources. A radiant item scores one
// less than its base item unless the query says "radiant". Never called with a query that is empty
// after trimming: the scoped search answers that case itself.
SearchResults searchAll(std::string_view query, RecordList champions, RecordList items, RecordList augments,
                        RecordList traits, RecordList comps, RecordList gameInfo, RecordList resources = {});

// Pointers to every view of a list, for handing whole lists to searchAll.
std::vector<const RecordView*> allOf(const data::RecordViews& views);

} // namespace qorvid::state
