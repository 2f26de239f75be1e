#include "state/answers/record_words.h"

#include "data/text_case.h"

#include <algorithm>

namespace qorvid::state::answers {

namespace {

// A run of words counts as one record only when it names it outright: its whole name, punctuation and
// blanks aside, or one of its short names.
constexpr int wholeNameScore = matchScore::compactExact;
// A single word needs a real match: no description hits, no scattered letters.
constexpr int wordScore = matchScore::oneTypo;
constexpr std::size_t longestRun = 4;

SearchHits hitsOf(std::string_view text, RecordList records)
{
    return searchAll(text, {}, records, {}, {}, {}, {}).items;
}

std::vector<const data::Json*> bestOf(const SearchHits& hits, int atLeast)
{
    std::vector<const data::Json*> best;
    if (hits.empty() || hits.front().score < atLeast) return best;
    for (const SearchHit& hit : hits)
        if (hit.score == hits.front().score) best.push_back(&hit.record());
    return best;
}

} // namespace

std::vector<std::string> wordsOf(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    for (const char c : data::toLower(text)) {
        if (c == ' ' || c == ',' || c == '\t' || c == '+') {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

std::vector<WordMatch> matchWords(const std::vector<std::string>& words, RecordList records)
{
    std::vector<WordMatch> matches;
    for (std::size_t i = 0; i < words.size();) {
        bool taken = false;
        for (std::size_t length = std::min(longestRun, words.size() - i); length >= 2 && !taken; --length) {
            std::string run = words[i];
            for (std::size_t w = 1; w < length; ++w) run += ' ' + words[i + w];
            const auto best = bestOf(hitsOf(run, records), wholeNameScore);
            if (best.size() != 1) continue;
            matches.push_back({run, best});
            i += length;
            taken = true;
        }
        if (taken) continue;
        // One letter is too little to name a record.
        const bool readable = words[i].size() >= 2;
        matches.push_back({words[i], readable ? bestOf(hitsOf(words[i], records), wordScore) : std::vector<const data::Json*>{}});
        ++i;
    }
    return matches;
}

} // namespace qorvid::state::answers
