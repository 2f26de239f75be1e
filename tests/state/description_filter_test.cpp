#include "data/compiled_in_set_data.h"
#include "data/set_data.h"
#include "state/description_match.h"
#include "state/match_scoring.h"
#include "state/resources_catalog.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace d = qorvid::data;
namespace s = qorvid::state;

namespace {

struct Case {
    const char* description;
    const char* query;
    bool hit;
};

TEST(DescriptionFilter, FindsWholeWordsAndRejectsTextsLackingAPairOfTheQuery)
{
    const Case cases[] = {
        {"Burns nearby enemies", "burns", true},     {"Burns nearby enemies", "nearby enemies", true},
        {"Burns nearby enemies", "near", false},     // not a whole word
        {"@TFT_Augment_Caps@ grants", "augment", false},
        {"grants ωmega shields", "ωmega", true},     {"grants ωmega shields", "mega", false},
        {"a b", "a", true},                           {"a b", "zq", false}, {"", "a", false},
    };
    for (const Case& c : cases) {
        d::Json record{{"id", "x"}, {"name", "X"}, {"description", c.description}};
        const d::RecordView view = d::RecordView::of(record);
        EXPECT_EQ(s::descriptionHoldsWord(view, s::DescriptionQuery(c.query)), c.hit)
            << '"' << c.description << "\" vs \"" << c.query << '"';
    }
}

// Every word of every description, every pair and triple of letters they contain, and words that are
// in none: the filtered search must rank exactly as reading every description does.
std::vector<std::string> queriesFrom(const std::vector<const d::RecordView*>& views)
{
    std::set<std::string> queries{"zzq", "qwzxvbn", "a", "ahr", "bf sword", "infinity edge", "ie", "j4"};
    for (const d::RecordView* view : views) {
        const std::string& text = view->lowerDescription;
        std::string word;
        for (std::size_t i = 0; i <= text.size(); ++i) {
            const char c = i < text.size() ? text[i] : ' ';
            if (std::isalnum(static_cast<unsigned char>(c))) {
                word.push_back(c);
                continue;
            }
            if (!word.empty()) queries.insert(word);
            for (std::size_t length = 2; length <= 3 && length <= word.size(); ++length) {
                queries.insert(word.substr(0, length));
                queries.insert(word.substr(word.size() - length));
            }
            word.clear();
        }
    }
    return {queries.begin(), queries.end()};
}

TEST(DescriptionFilter, RanksEveryQueryExactlyAsTheFullScan)
{
    const auto set = d::makeSetData(d::loadCompiledInSetData());
    const d::RecordViews* lists[] = {&set->champions(), &set->items(),    &set->augments(),
                                     &set->traits(),    &set->comps(),    &set->gameInfo(),
                                     &s::resourceViews()};
    // The same records with a filter that passes every description.
    std::vector<d::RecordViews> unfiltered;
    for (const d::RecordViews* list : lists) {
        unfiltered.push_back(*list);
        for (d::RecordView& view : unfiltered.back()) view.descriptionPairs = d::BigramMask::full();
    }
    std::vector<std::vector<const d::RecordView*>> filteredPointers, unfilteredPointers;
    for (std::size_t i = 0; i < std::size(lists); ++i) {
        filteredPointers.push_back(s::allOf(*lists[i]));
        unfilteredPointers.push_back(s::allOf(unfiltered[i]));
    }
    std::vector<const d::RecordView*> described;
    for (const auto& list : filteredPointers) described.insert(described.end(), list.begin(), list.end());
    const std::vector<std::string> queries = queriesFrom(described);
    ASSERT_GT(queries.size(), 1000u) << "the compiled-in data has descriptions";

    const auto search = [](const std::string& query, const auto& p) {
        return s::searchAll(query, p[0], p[1], p[2], p[3], p[4], p[5], p[6]);
    };
    const auto ranking = [](const s::SearchResults& results) {
        std::vector<std::pair<const d::Json*, int>> all;
        for (const s::SearchHits* hits : {&results.champions, &results.items, &results.augments, &results.traits,
                                          &results.comps, &results.gameInfo, &results.resources}) {
            for (const s::SearchHit& hit : *hits) all.emplace_back(hit.view->record, hit.score);
            all.emplace_back(nullptr, 0); // where one list ends
        }
        return all;
    };
    std::size_t descriptionHits = 0;
    for (const std::string& query : queries) {
        const s::SearchResults full = search(query, unfilteredPointers);
        ASSERT_EQ(ranking(search(query, filteredPointers)), ranking(full)) << query;
        for (const s::SearchHit& hit : full.items) descriptionHits += hit.score == s::descriptionHitScore;
    }
    EXPECT_GT(descriptionHits, 100u) << "the queries reach descriptions";
}

} // namespace
