#include "state/script_matching.h"

#include "data/hangul.h"
#include "state/match_scoring.h"

namespace qorvid::state {

int typedFormScore(int nameScore)
{
    if (nameScore == matchScore::exact || nameScore == matchScore::compactExact) return matchScore::readingExact;
    if (nameScore > matchScore::readingPrefix) return matchScore::readingPrefix;
    return nameScore;
}

int hangulScore(std::u32string_view name, std::u32string_view typed)
{
    if (typed.empty()) return 0;
    if (const std::size_t matched = data::hangulMatchAt(name, 0, typed))
        // A syllable still in composition that covers two of the name's is no whole match yet.
        return matched == name.size() && matched == typed.size() ? matchScore::readingExact : matchScore::readingPrefix;
    for (std::size_t at = 1; at < name.size(); ++at)
        if (data::hangulMatchAt(name, at, typed)) return matchScore::substring;
    return 0;
}

} // namespace qorvid::state
