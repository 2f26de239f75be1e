#include "state/scope_suggestions.h"

#include "data/text_case.h"
#include "state/suggestion_ranking.h"

#include <algorithm>

namespace qorvid::state {

const std::vector<ScopeSuggestionRow>& scopeSuggestionRows()
{
    static const std::vector<ScopeSuggestionRow> rows{
        {scope::champions, "Champions", {"champions", "champ", "champion"}, {"#00c950", 0.2, "#7bf1a8"}, 0},
        {scope::items, "Items", {"items", "item"}, {"#ff6900", 0.2, "#ffb86a"}, 0},
        {scope::traits, "Traits", {"traits", "trait"}, {"#00b8db", 0.2, "#53eafd"}, 0},
        {scope::augments, "Augments", {"augments", "augment", "aug"}, {"#f0b100", 0.2, "#ffdf20"}, 0},
        {scope::comps, "Comps", {"comps", "comp", "compositions", "composition"}, {"#ad46ff", 0.2, "#dab2ff"}, 5},
        {scope::gameInfo, "Game Info", {"game", "gameinfo", "pool", "odds", "shop"}, {"#2b7fff", 0.2, "#8ec5ff"}, 0},
        {scope::artifacts, "Artifacts", {"artifacts", "artifact"}, {"#f6339a", 0.2, "#fda5d5"}, 0},
        {scope::resources, "Resources", {"resources", "links", "websites", "external", "sites"}, {"#00bba7", 0.2, "#46ecd5"}, 0},
    };
    return rows;
}

int closenessScore(std::string_view text, std::string_view query)
{
    std::size_t matched = 0;
    int adjacencyBonus = 0;
    long long previousMatch = -2; // so the first match never counts as adjacent
    for (std::size_t i = 0; i < text.size() && matched < query.size(); ++i) {
        if (text[i] != query[matched]) continue;
        if (static_cast<long long>(i) == previousMatch + 1) adjacencyBonus += 2;
        previousMatch = static_cast<long long>(i);
        ++matched;
    }
    if (matched < query.size()) return 0;
    const long long lengthDifference = static_cast<long long>(text.size()) - static_cast<long long>(query.size());
    return 10 + adjacencyBonus + static_cast<int>(std::max(0LL, 10 - lengthDifference));
}

std::vector<ScopeSuggestion> suggestScopes(std::string_view rawQuery)
{
    const std::string query = data::toLower(data::trimmed(rawQuery));
    std::vector<ScopeSuggestion> suggestions;
    if (query.empty()) return suggestions;
    for (const ScopeSuggestionRow& row : scopeSuggestionRows()) {
        int score = 0;
        for (const std::string_view keyword : row.keywords) score = std::max(score, wordMatchScore(keyword, query, {100, 70, 50}));
        const std::string label = data::toLower(row.label);
        score = std::max(score, wordMatchScore(label, query, {100, 75, 55}));
        if (score == 0) {
            score = closenessScore(label, query);
            for (const std::string_view keyword : row.keywords) score = std::max(score, closenessScore(keyword, query));
        }
        score += row.boost;
        if (score > 0) suggestions.push_back({&row, score});
    }
    rankByScore(suggestions);
    return suggestions;
}

} // namespace qorvid::state
