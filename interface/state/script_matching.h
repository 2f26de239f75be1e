#pragma once

#include <string_view>

namespace qorvid::state {

// How a name matches what a player typed on a keyboard of its script.

// The score of a match found on a folded form or reading of a name (accents or kana folded, pinyin),
// from the score the same match has on a name: a whole or compact match becomes matchScore::readingExact,
// a prefix matchScore::readingPrefix, so each ranks below every exact and prefix match of a name; the
// weaker matches keep their scores.
int typedFormScore(int nameScore);

// How well a Korean query (its code points, blanks dropped) matches a Korean name (hangulFormOf): from
// the first character readingExact when it covers the name character for character, else readingPrefix; from a later character
// a substring match; 0 for none. Lone consonants match syllables by their initial ("ㅇㄹ" finds 아리), and
// the last typed syllable may still be in composition (hangulMatchAt).
int hangulScore(std::u32string_view name, std::u32string_view typed);

} // namespace qorvid::state
