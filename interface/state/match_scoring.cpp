#include "state/match_scoring.h"

#include "data/text_case.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace qorvid::state {

namespace {

// A query prepared once per search: lower-cased, trimmed, and its byte mask.
struct Query {
    std::string text;
    data::ByteMask mask;
    explicit Query(std::string_view raw) : text(data::toLower(data::trimmed(raw))), mask(data::byteMaskOf(text)) {}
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

int score(const data::LowerText& text, const Query& query)
{
    if ((text.mask & query.mask) != query.mask) return 0; // some query character is missing from the text
    return scoreLowered(text.text, query.text);
}

int bestKeywordScore(const RecordView& view, const Query& query)
{
    int best = 0;
    for (const data::LowerText& keyword : view.lowerKeywords) best = std::max(best, score(keyword, query));
    return best;
}

int descriptionScore(const RecordView& view, const Query& query)
{
    return view.hasDescription && view.lowerDescription.find(query.text) != std::string::npos ? descriptionHitScore
                                                                                              : 0;
}

// Scores every record and orders the hits by score, highest first, keeping input order within a score
// (a stable counting sort over the five possible scores).
template <typename Score>
SearchHits rank(RecordList records, Score scoreOf)
{
    constexpr std::array scores{100, 80, 60, 40, descriptionHitScore};
    std::array<std::size_t, scores.size()> counts{};
    SearchHits scored;
    scored.reserve(records.size());
    for (const RecordView* view : records) {
        const int value = scoreOf(*view);
        if (value == 0) continue;
        scored.push_back({view, value});
        ++counts[std::find(scores.begin(), scores.end(), value) - scores.begin()];
    }
    std::array<std::size_t, scores.size()> next{};
    for (std::size_t i = 1; i < scores.size(); ++i) next[i] = next[i - 1] + counts[i - 1];
    SearchHits ranked(scored.size());
    for (const SearchHit& hit : scored) ranked[next[std::find(scores.begin(), scores.end(), hit.score) - scores.begin()]++] = hit;
    return ranked;
}

} // namespace

int scoreLowered(std::string_view lowerText, std::string_view lowerQuery)
{
    if (lowerText == lowerQuery) return 100;
    if (lowerText.starts_with(lowerQuery)) return 80;
    if (lowerText.find(lowerQuery) != std::string_view::npos) return 60;
    if (isSubsequence(lowerText, lowerQuery)) return 40;
    return 0;
}

int scoreMatch(std::string_view text, std::string_view query)
{
    return scoreLowered(data::toLower(text), data::toLower(data::trimmed(query)));
}

SearchResults searchAll(std::string_view query, RecordList champions, RecordList items, RecordList augments,
                        RecordList traits, RecordList comps, RecordList gameInfo, RecordList resources)
{
    const Query q(query);
    const auto byName = [&q](const RecordView& view) { return score(view.lowerName, q); };
    const auto item = [&q](const RecordView& view) {
        return std::max(score(view.lowerName, q), descriptionScore(view, q));
    };
    const auto gameInfoEntry = [&q](const RecordView& view) {
        return std::max({score(view.lowerName, q), bestKeywordScore(view, q), descriptionScore(view, q)});
    };
    const auto resource = [&q](const RecordView& view) {
        return std::max({score(view.lowerName, q), bestKeywordScore(view, q), descriptionScore(view, q),
                         score(view.lowerCategory, q)});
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
