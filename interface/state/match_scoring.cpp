#include "state/match_scoring.h"

#include "data/script_folding.h"
#include "data/text_case.h"
#include "state/description_match.h"
#include "state/one_edit.h"
#include "state/script_matching.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

namespace qorvid::state {

namespace {

// A query prepared once per search: lower-cased and trimmed, its byte mask, and its compact form and
// words for the forgiving matches; its folded form for names' typed forms, and its Korean code points.
struct Query {
    std::string text;
    data::ByteMask mask;
    data::SearchName forms;
    data::ByteMask compactMask;
    bool hasBlank;
    bool allowsTypo;  // some word has four or more letters
    bool saysRadiant;
    std::unique_ptr<const Query> folded;  // null when folding changes nothing
    std::u32string hangul;

    explicit Query(std::string_view raw, bool foldable = true)
        : text(data::toLower(data::trimmed(raw)))
        , mask(data::byteMaskOf(text))
        , forms(data::searchNameOf(text))
        , compactMask(data::byteMaskOf(forms.compact))
        , hasBlank(text.find(' ') != std::string::npos)
        , allowsTypo(false)
        , saysRadiant(text.find("radiant") != std::string::npos)
    {
        for (std::size_t i = 0; i < forms.wordCount(); ++i) allowsTypo = allowsTypo || forms.word(i).size() >= 4;
        if (!foldable) return;
        if (std::string foldedText = data::foldForSearch(text); foldedText != text)
            folded = std::make_unique<const Query>(foldedText, false);
        hangul = data::hangulFormOf(text);
    }
    const Query& foldedForm() const { return folded ? *folded : *this; }
};

bool isSubsequence(std::string_view text, std::string_view query)
{
    // Greedy walk: each query character takes its first occurrence after the previous one. ASCII bytes
    // never occur inside a multi-byte UTF-8 sequence, and neither do lead bytes, so searching for a
    // character's first byte and comparing the rest walks whole characters.
    const char* position = text.data();
    const char* const end = text.data() + text.size();
    std::size_t q = 0;
    while (q < query.size()) {
        const std::size_t length = data::utf8SequenceLength(static_cast<unsigned char>(query[q]));
        const std::string_view character = query.substr(q, length);
        for (;;) {
            const auto* found = static_cast<const char*>(std::memchr(position, character[0], end - position));
            if (!found) return false;
            position = found + 1;
            if (static_cast<std::size_t>(end - found) >= character.size()
                && std::memcmp(found, character.data(), character.size()) == 0) {
                position = found + character.size();
                break;
            }
        }
        q += length;
    }
    return true;
}

// The query's characters in order inside one blank-separated word of the text: letters scattered over
// several words ("ahri" in "vanquisher circlet") are no match.
bool isSubsequenceOfOneWord(std::string_view text, std::string_view query)
{
    if (query.find(' ') != std::string_view::npos || !isSubsequence(text, query)) return false;
    if (text.find(' ') == std::string_view::npos) return true;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        if (isSubsequence(text.substr(0, blank), query)) return true;
        if (blank == std::string_view::npos) break;
        text.remove_prefix(blank + 1);
    }
    return false;
}

// Whether the query begins a word after the first: right after a blank or hyphen.
bool beginsLaterWord(std::string_view text, std::string_view query)
{
    for (std::size_t at = text.find(query, 1); at != std::string_view::npos; at = text.find(query, at + 1))
        if (text[at - 1] == ' ' || text[at - 1] == '-') return true;
    return false;
}

// The query's words begin consecutive words of the name, one of them with one typo (in a query word of
// four or more letters).
bool matchesWithOneTypo(const data::SearchName& name, const data::SearchName& query)
{
    const std::size_t words = query.wordCount();
    for (std::size_t start = 0; start + words <= name.wordCount(); ++start) {
        bool typoUsed = false;
        bool matches = true;
        for (std::size_t i = 0; i < words && matches; ++i) {
            const std::string_view typed = query.word(i);
            const std::string_view word = name.word(start + i);
            if (word.starts_with(typed)) continue;
            // One edit keeps the word's first letter among the typed word's first two, or the typed
            // word's first letter among the word's first two: a cheap test before the full one.
            const bool couldBeOneEdit = typed.size() >= 4 && word.size() >= 2
                && (typed[0] == word[0] || typed[1] == word[0] || typed[0] == word[1]);
            matches = !typoUsed && couldBeOneEdit && withinOneEditOfPrefix(typed, word);
            typoUsed = true;
        }
        if (matches) return true;
    }
    return false;
}

// Keywords and categories: whole-text, prefix, word-prefix, substring and one-word subsequence matches.
int plainScore(const data::LowerText& text, const Query& query)
{
    if ((text.mask & query.mask) != query.mask) return 0; // some query character is missing from the text
    if (text.text == query.text) return matchScore::exact;
    if (text.text.starts_with(query.text)) return matchScore::prefix;
    if (query.text.empty()) return 0;
    if (beginsLaterWord(text.text, query.text)) return matchScore::wordPrefix;
    if (text.text.find(query.text) != std::string::npos) return matchScore::substring;
    if (isSubsequenceOfOneWord(text.text, query.text)) return matchScore::inWordSubsequence;
    return 0;
}

// A name: every match, best first.
int nameScore(const data::LowerText& lower, const data::SearchName& name, const Query& query)
{
    const bool hasEveryCharacter = (lower.mask & query.mask) == query.mask;
    if (hasEveryCharacter && lower.text == query.text) return matchScore::exact;
    const auto& shortNames = name.shortNames;
    if (std::find(shortNames.begin(), shortNames.end(), query.text) != shortNames.end()) return matchScore::shortName;
    if (hasEveryCharacter && lower.text.starts_with(query.text)) return matchScore::prefix;
    const std::string& compact = query.forms.compact;
    const bool compactCandidate = !compact.empty() && (lower.mask & query.compactMask) == query.compactMask;
    const bool compactStarts = compactCandidate && !name.compact.empty() && name.compact[0] == compact[0];
    if (compactStarts && name.compact == compact) return matchScore::compactExact;
    if (std::any_of(shortNames.begin(), shortNames.end(), [&](const std::string& s) { return s.starts_with(query.text); }))
        return matchScore::shortNamePrefix;
    if (compactStarts && name.compact.starts_with(compact)) return matchScore::compactPrefix;
    if (compactCandidate)
        for (std::size_t i = 1; i < name.wordCount(); ++i)
            if (name.compact[name.wordStarts[i]] == compact[0]
                && std::string_view(name.compact).substr(name.wordStarts[i]).starts_with(compact))
                return matchScore::wordPrefix;
    if (!name.initials.empty() && name.initials == query.text) return matchScore::initials;
    if (hasEveryCharacter && lower.text.find(query.text) != std::string::npos) return matchScore::substring;
    // One typo leaves at most one query character the name lacks: at most one bit of the mask missing.
    const data::ByteMask lacking = query.compactMask & ~lower.mask;
    if (query.allowsTypo && (lacking & (lacking - 1)) == 0 && matchesWithOneTypo(name, query.forms))
        return matchScore::oneTypo;
    if (hasEveryCharacter && isSubsequenceOfOneWord(lower.text, query.text)) return matchScore::inWordSubsequence;
    return 0;
}

// The best match on a record's alternate names: its English name as a name, its typed forms with the
// folded query, its Korean form with the Korean query.
int alternateNamesScore(const RecordView& view, const Query& query)
{
    int best = 0;
    for (const data::AlternateName& alternate : view.alternateNames) {
        best = std::max(best, alternate.typedForm
                                  ? typedFormScore(nameScore(alternate.lower, alternate.searchName, query.foldedForm()))
                                  : nameScore(alternate.lower, alternate.searchName, query));
    }
    if (!view.hangulName.empty() && !query.hangul.empty()) best = std::max(best, hangulScore(view.hangulName, query.hangul));
    return best;
}

int bestKeywordScore(const RecordView& view, const Query& query)
{
    int best = 0;
    for (const data::LowerText& keyword : view.lowerKeywords) best = std::max(best, plainScore(keyword, query));
    return best;
}

int descriptionScore(const RecordView& view, const DescriptionQuery& query)
{
    return descriptionHoldsWord(view, query) ? matchScore::description : 0;
}

// Scores every record and orders the hits by score, highest first, keeping input order within a score
// (a stable counting sort: scores are small whole numbers).
template <typename Score>
SearchHits rank(RecordList records, Score scoreOf)
{
    constexpr int scoreCount = 128;
    std::array<std::uint16_t, scoreCount> counts{};
    SearchHits scored;
    scored.reserve(records.size());
    for (const RecordView* view : records) {
        const int value = scoreOf(*view);
        if (value <= 0) continue;
        scored.push_back({view, value});
        ++counts[static_cast<std::size_t>(value)];
    }
    std::array<std::uint32_t, scoreCount> next{};
    for (int score = scoreCount - 2; score >= 0; --score) next[score] = next[score + 1] + counts[score + 1];
    SearchHits ranked(scored.size());
    for (const SearchHit& hit : scored) ranked[next[static_cast<std::size_t>(hit.score)]++] = hit;
    return ranked;
}

} // namespace

int scoreMatch(std::string_view text, std::string_view query)
{
    const data::LowerText lower(data::toLower(text));
    return nameScore(lower, data::searchNameOf(lower.text), Query(query));
}

SearchResults searchAll(std::string_view query, RecordList champions, RecordList items, RecordList augments,
                        RecordList traits, RecordList comps, RecordList gameInfo, RecordList resources)
{
    const Query q(query);
    const DescriptionQuery d(q.text);
    const auto byName = [&q](const RecordView& view) {
        const int score = nameScore(view.lowerName, view.searchName, q);
        return view.alternateNames.empty() && view.hangulName.empty() ? score : std::max(score, alternateNamesScore(view, q));
    };
    // A description only counts where nothing else matched: it scores below every other match.
    const auto item = [&](const RecordView& view) {
        int score = byName(view);
        if (score == 0) score = descriptionScore(view, d);
        // A radiant item follows its base item unless the player asks for radiant ones.
        return score > 0 && view.radiant && !q.saysRadiant ? score - 1 : score;
    };
    const auto gameInfoEntry = [&](const RecordView& view) {
        const int score = std::max(byName(view), bestKeywordScore(view, q));
        return score > 0 ? score : descriptionScore(view, d);
    };
    const auto resource = [&](const RecordView& view) {
        const int score = std::max({byName(view), bestKeywordScore(view, q), plainScore(view.lowerCategory, q)});
        return score > 0 ? score : descriptionScore(view, d);
    };
    return SearchResults{
        .champions = rank(champions, byName),
        .items = rank(items, item),
        .augments = rank(augments, byName),
        .traits = rank(traits, byName),
        .comps = rank(comps, byName),
        .gameInfo = rank(gameInfo, gameInfoEntry),
        .resources = rank(resources, resource),
    };
}

std::vector<const RecordView*> allOf(const data::RecordViews& views)
{
    std::vector<const RecordView*> pointers;
    pointers.reserve(views.size());
    for (const RecordView& view : views) pointers.push_back(&view);
    return pointers;
}

} // namespace qorvid::state
