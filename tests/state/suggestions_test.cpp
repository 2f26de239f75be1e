// The suggestion rules, as tables of typed words and the rows they suggest.
#include "state/palette_commands.h"
#include "state/scope_suggestions.h"
#include "state/subfilter_suggestions.h"
#include "tests/state/case_name.h"

#include <gtest/gtest.h>

namespace s = qorvid::state;

namespace {

using Ranked = std::vector<std::pair<std::string, int>>;

struct SuggestionCase {
    const char* query;
    Ranked expected;
};

void PrintTo(const SuggestionCase& c, std::ostream* out) { *out << '"' << c.query << '"'; }

std::string queryName(const testing::TestParamInfo<SuggestionCase>& info)
{
    return "q" + std::to_string(info.index) + "_" + caseName(info.param.query);
}

class SuggestScopes : public testing::TestWithParam<SuggestionCase> {};

TEST_P(SuggestScopes, RanksTheScopeRows)
{
    Ranked actual;
    for (const s::ScopeSuggestion& suggestion : s::suggestScopes(GetParam().query))
        actual.emplace_back(suggestion.row->scope, suggestion.score);
    EXPECT_EQ(actual, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SuggestScopes,
    testing::Values(
        SuggestionCase{"champ", {{"champions", 100}, {"comps", 5}}},             // keyword equal
        SuggestionCase{"g", {{"gameinfo", 75}, {"augments", 55}, {"comps", 5}}},  // label begins / contains
        SuggestionCase{"odds", {{"gameinfo", 100}, {"comps", 5}}},
        SuggestionCase{"jinx", {{"comps", 5}}},                                   // the boost alone
        SuggestionCase{"c", {{"comps", 80}, {"champions", 75}, {"artifacts", 55}, {"resources", 55}}},
        SuggestionCase{"  CHAMP ", {{"champions", 100}, {"comps", 5}}},           // trimmed, lower-cased
        SuggestionCase{"chmp", {{"champions", 23}, {"comps", 5}}},                // closeness: 10 + 4 + 9 against "champ"
        SuggestionCase{"aug", {{"augments", 100}, {"comps", 5}}},
        SuggestionCase{"site", {{"resources", 70}, {"comps", 5}}},                // keyword "sites" begins with it
        SuggestionCase{"game info", {{"gameinfo", 100}, {"comps", 5}}},           // the label itself
        SuggestionCase{"", {}},
        SuggestionCase{"   ", {}}),
    queryName);

class SuggestSubfilters : public testing::TestWithParam<SuggestionCase> {};

TEST_P(SuggestSubfilters, RanksTheSubfilterRows)
{
    Ranked actual;
    for (const s::SubfilterSuggestion& suggestion : s::suggestSubfilters(GetParam().query))
        actual.emplace_back(suggestion.row->label, suggestion.score);
    EXPECT_EQ(actual, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SuggestSubfilters,
    testing::Values(
        SuggestionCase{"cost", {{"1-cost", 70}, {"2-cost", 70}, {"3-cost", 70}, {"4-cost", 70}, {"5-cost", 70}}},
        SuggestionCase{"s", {{"Silver", 70}, {"1-cost", 50}, {"2-cost", 50}, {"3-cost", 50}, {"4-cost", 50}, {"5-cost", 50},
                             {"Prismatic", 50}, {"Origin", 50}, {"Class", 50}}},
        SuggestionCase{"region", {{"Origin", 100}}},
        SuggestionCase{"team up", {{"Team-up", 100}}},
        SuggestionCase{"uniq", {{"Unique", 70}}},
        SuggestionCase{"prism", {{"Prismatic", 100}}},
        SuggestionCase{"3 Cost", {{"3-cost", 100}}},
        SuggestionCase{"three", {{"3-cost", 70}}},
        SuggestionCase{"gold", {{"Gold", 100}}},
        SuggestionCase{"3cst", {}},                                               // no closeness score here
        SuggestionCase{"", {}}),
    queryName);

class SuggestCommands : public testing::TestWithParam<SuggestionCase> {};

TEST_P(SuggestCommands, RanksTheCommands)
{
    Ranked actual;
    for (const s::CommandSuggestion& suggestion : s::suggestCommands(GetParam().query))
        actual.emplace_back(suggestion.command->value, suggestion.score);
    EXPECT_EQ(actual, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SuggestCommands,
    testing::Values(
        SuggestionCase{"Settings", {{"settings", 100}}},
        SuggestionCase{"set", {{"settings", 75}}},                                // the label begins with it
        SuggestionCase{"update", {{"update-data", 100}}},
        SuggestionCase{"data", {{"update-data", 60}}},                            // a later word of the label
        SuggestionCase{"fav", {{"favorites", 75}}},
        SuggestionCase{"clear local storage", {{"clear-local-storage", 100}}},
        SuggestionCase{"storage", {{"clear-local-storage", 60}}},
        SuggestionCase{"e", {{"clear-local-storage", 70}}},                       // keyword "erase" begins with it
        SuggestionCase{"ting", {}},                                               // inside a word is no match
        SuggestionCase{"  ", {}}),
    queryName);

TEST(SubfilterSuggestions, RowsNameTheScopeTheyApplyTo)
{
    for (const s::SubfilterSuggestionRow& row : s::subfilterSuggestionRows())
        switch (row.subfilter.kind()) {
        case s::Subfilter::Kind::Cost: EXPECT_EQ(row.scope, "champions") << row.label; break;
        case s::Subfilter::Kind::Tier: EXPECT_EQ(row.scope, "augments") << row.label; break;
        case s::Subfilter::Kind::TraitType: EXPECT_EQ(row.scope, "traits") << row.label; break;
        }
    EXPECT_EQ(s::subfilterSuggestionRows()[2].subfilter.toJson().dump(), R"({"type":"cost","value":3})");
    EXPECT_EQ(s::subfilterSuggestionRows()[7].subfilter.toJson().dump(), R"({"type":"tier","value":"prismatic"})");
    EXPECT_EQ(s::subfilterSuggestionRows()[11].subfilter.toJson().dump(), R"({"type":"traitType","value":"teamup"})");
}

struct ClosenessCase {
    const char* text;
    const char* query;
    int score;
};

class Closeness : public testing::TestWithParam<ClosenessCase> {};

TEST_P(Closeness, RewardsAdjacentMatchesAndSimilarLength)
{
    EXPECT_EQ(s::closenessScore(GetParam().text, GetParam().query), GetParam().score)
        << GetParam().text << " vs " << GetParam().query;
}

INSTANTIATE_TEST_SUITE_P(Cases, Closeness,
                         testing::Values(ClosenessCase{"champ", "chmp", 23},      // c,h adjacent; m,p adjacent
                                         ClosenessCase{"champions", "chmp", 19},
                                         ClosenessCase{"items", "is", 17},        // no adjacency, 3 longer
                                         ClosenessCase{"a", "a", 20},             // a first match is never adjacent
                                         ClosenessCase{"resources", "rs", 13},    // r,e,s: r then the first s
                                         ClosenessCase{"abc", "abd", 0},
                                         ClosenessCase{"compositions", "cmpstns", 10 + 4 + 5}));

} // namespace
