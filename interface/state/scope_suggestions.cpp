#include "state/scope_suggestions.h"

#include "data/named_colors.h"
#include "data/text_case.h"
#include "state/suggestion_ranking.h"

#include <algorithm>

namespace qorvid::state {

const std::vector<ScopeSuggestionRow>& scopeSuggestionRows()
{
    static const std::vector<ScopeSuggestionRow> rows{
        {scope::champions, "Champions", {"champions", "champ", "champion"}, {colors::green500, 0.2, colors::green300}, 0},
        {scope::items, "Items", {"items", "item"}, {colors::orange500, 0.2, colors::orange300}, 0},
        {scope::traits, "Traits", {"traits", "trait"}, {colors::cyan500, 0.2, colors::cyan300}, 0},
        {scope::augments, "Augments", {"augments", "augment", "aug"}, {colors::yellow500, 0.2, colors::yellow300}, 0},
        {scope::comps, "Comps", {"comps", "comp", "compositions", "composition"}, {colors::purple500, 0.2, colors::purple300}, 5},
        {scope::gameInfo, "Game Info", {"game", "gameinfo", "pool", "odds", "shop"}, {colors::blue500, 0.2, colors::blue300}, 0},
        {scope::artifacts, "Artifacts", {"artifacts", "artifact"}, {colors::pink500, 0.2, colors::pink300}, 0},
        {scope::resources, "Resources", {"resources", "links", "websites", "external", "sites"}, {colors::teal500, 0.2, colors::teal300}, 0},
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
