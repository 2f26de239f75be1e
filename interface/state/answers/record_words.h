#pragma once

#include "state/match_scoring.h"

#include <string>
#include <vector>

// Reads typed words as records of a short list (components, finished items) with the search's own
// matching: short names ("bf", "nlr"), initials, prefixes and one typo ("spatual"). A name of several
// words may be typed whole ("chain vest", "tear of the goddess"): a run of words that names one record
// outright counts as that record, before each word is read on its own.
namespace qorvid::state::answers {

struct WordMatch {
    std::string typed;                          // the word or run of words read
    std::vector<const data::Json*> candidates;  // the best matches: one when it is clear, none when nothing matches
};

std::vector<WordMatch> matchWords(const std::vector<std::string>& words, RecordList records);

// Splits a question into lower-case words at blanks and commas.
std::vector<std::string> wordsOf(std::string_view text);

} // namespace qorvid::state::answers
