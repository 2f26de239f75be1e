#include "state/subfilter_suggestions.h"

#include "data/text_case.h"
#include "data/trait_type.h"
#include "state/suggestion_ranking.h"

namespace qorvid::state {

const std::vector<SubfilterSuggestionRow>& subfilterSuggestionRows()
{
    static const std::vector<SubfilterSuggestionRow> rows{
        {Subfilter::cost(1), scope::champions, {"1-cost", "1 cost", "cost 1", "one cost", "1cost"}, "1-cost"},
        {Subfilter::cost(2), scope::champions, {"2-cost", "2 cost", "cost 2", "two cost", "2cost"}, "2-cost"},
        {Subfilter::cost(3), scope::champions, {"3-cost", "3 cost", "cost 3", "three cost", "3cost"}, "3-cost"},
        {Subfilter::cost(4), scope::champions, {"4-cost", "4 cost", "cost 4", "four cost", "4cost"}, "4-cost"},
        {Subfilter::cost(5), scope::champions, {"5-cost", "5 cost", "cost 5", "five cost", "5cost"}, "5-cost"},
        {Subfilter::tier("silver"), scope::augments, {"silver"}, "Silver"},
        {Subfilter::tier("gold"), scope::augments, {"gold"}, "Gold"},
        {Subfilter::tier("prismatic"), scope::augments, {"prismatic", "prism"}, "Prismatic"},
        {Subfilter::traitType("origin"), scope::traits, {"origin", "origins", "region", "regions"}, data::traitTypeLabel("origin")},
        {Subfilter::traitType("class"), scope::traits, {"class", "classes"}, data::traitTypeLabel("class")},
        {Subfilter::traitType("unique"), scope::traits, {"unique"}, data::traitTypeLabel("unique")},
        {Subfilter::traitType("teamup"), scope::traits, {"team-up", "teamup", "team up"}, data::traitTypeLabel("teamup")},
    };
    return rows;
}

std::vector<SubfilterSuggestion> suggestSubfilters(std::string_view rawQuery)
{
    const std::string query = data::toLower(data::trimmed(rawQuery));
    std::vector<SubfilterSuggestion> suggestions;
    if (query.empty()) return suggestions;
    for (const SubfilterSuggestionRow& row : subfilterSuggestionRows()) {
        int score = 0;
        for (const std::string_view keyword : row.keywords) score = std::max(score, wordMatchScore(keyword, query, {100, 70, 50}));
        if (score > 0) suggestions.push_back({&row, score});
    }
    rankByScore(suggestions);
    return suggestions;
}

} // namespace qorvid::state
