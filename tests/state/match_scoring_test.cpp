#include "state/match_scoring.h"

#include <gtest/gtest.h>

using qorvid::data::Json;
using qorvid::data::RecordView;
using qorvid::data::RecordViews;
namespace s = qorvid::state;

namespace {

struct ScoreCase {
    const char* text;
    const char* query;
    int score;
};

void PrintTo(const ScoreCase& c, std::ostream* out) { *out << '"' << c.text << "\" vs \"" << c.query << '"'; }

class ScoreMatch : public testing::TestWithParam<ScoreCase> {};

TEST_P(ScoreMatch, RatesTextAgainstQuery)
{
    EXPECT_EQ(s::scoreMatch(GetParam().text, GetParam().query), GetParam().score)
        << '"' << GetParam().text << "\" vs \"" << GetParam().query << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreMatch,
    testing::Values(ScoreCase{"Ahri", "ahri", 100}, ScoreCase{"Ahri", "AH", 80}, ScoreCase{"Ahri", "hr", 60},
                    ScoreCase{"Ahri", "ari", 40}, ScoreCase{"Ahri", "ira", 0},
                    ScoreCase{"Jinx", "  Jinx ", 100},                 // the query is trimmed
                    ScoreCase{"Yorick ", "yorick", 80},                // the text is not
                    ScoreCase{"Miss Fortune", "miss f", 80}, ScoreCase{"Miss Fortune", "mf", 40},
                    ScoreCase{"Miss Fortune", "m  f", 0},              // inner blanks must be matched
                    ScoreCase{"abab", "aab", 40}, ScoreCase{"aba", "aab", 0}, // greedy, never backtracks
                    ScoreCase{"Élise", "éli", 80}, ScoreCase{"Élise", "ÉS", 40},
                    ScoreCase{"", "", 100}, ScoreCase{"Ahri", "", 80}));

// A list of records as search sees them: documents kept alive beside their views.
struct Records {
    Json documents;
    RecordViews views;
    std::vector<const RecordView*> list;

    explicit Records(const char* json) : documents(Json::parse(json))
    {
        for (const Json& record : documents) views.push_back(RecordView::of(record));
        list = s::allOf(views);
    }
};

std::vector<std::string> ids(const s::SearchHits& hits)
{
    std::vector<std::string> out;
    for (const s::SearchHit& hit : hits) out.push_back(hit.record().at("id").get<std::string>());
    return out;
}

TEST(SearchAll, RanksEachListAndKeepsDataOrderOnTies)
{
    const Records champions(R"([{"id":"vi","name":"Vi"},{"id":"viego","name":"Viego"},{"id":"ahri","name":"Ahri"},
                                {"id":"vex","name":"Vex"},{"id":"v","name":"v"}])");
    const s::SearchResults results = s::searchAll(" V ", champions.list, {}, {}, {}, {}, {});
    EXPECT_EQ(ids(results.champions), (std::vector<std::string>{"v", "vi", "viego", "vex"}));
    EXPECT_EQ(results.champions[0].score, 100);
    EXPECT_EQ(results.champions[1].score, 80);
    EXPECT_TRUE(results.items.empty());
    EXPECT_EQ(&results.champions[1].record(), &champions.documents[0]) << "hits refer to the records themselves";
}

TEST(SearchAll, ItemDescriptionsHitOnlyBySubstringAndRankLast)
{
    const Records items(R"([
        {"id":"desc","name":"Sunfire Cape","recipe":[],"description":"Burns nearby enemies"},
        {"id":"sub","name":"Bramble Vest","recipe":[],"description":"Reflects damage"},
        {"id":"nodesc","name":"Warmog","recipe":[]},
        {"id":"subsequence-only-in-description","name":"Zz","recipe":[],"description":"b r a m e"}])");
    const s::SearchResults results = s::searchAll("bram", {}, items.list, {}, {}, {}, {});
    EXPECT_EQ(ids(results.items), (std::vector<std::string>{"sub"}));
    const s::SearchResults burns = s::searchAll("burns", {}, items.list, {}, {}, {}, {});
    ASSERT_EQ(burns.items.size(), 1u);
    EXPECT_EQ(burns.items[0].score, s::descriptionHitScore);
    const s::SearchResults both = s::searchAll("e", {}, items.list, {}, {}, {}, {});
    EXPECT_EQ(ids(both.items), (std::vector<std::string>{"desc", "sub", "subsequence-only-in-description"}))
        << "name hits first, then the description-only hit";
    EXPECT_EQ(both.items.back().score, s::descriptionHitScore);
}

TEST(SearchAll, DescriptionsOfOtherKindsAreNotSearched)
{
    const Records champions(R"([{"id":"a","name":"Ahri","description":"fox"}])");
    const Records traits(R"([{"id":"t","name":"Arcanist","description":"fox","breakpoints":[2]}])");
    const s::SearchResults results = s::searchAll("fox", champions.list, {}, champions.list, traits.list,
                                                  champions.list, {});
    EXPECT_TRUE(results.champions.empty());
    EXPECT_TRUE(results.augments.empty());
    EXPECT_TRUE(results.traits.empty());
    EXPECT_TRUE(results.comps.empty());
}

TEST(SearchAll, GameInfoTakesTheBestOfNameKeywordsAndDescription)
{
    const Records gameInfo(R"([
        {"id":"shop","name":"Shop Odds by Level","category":"odds","keywords":["shop","odds"],"description":"x"},
        {"id":"empty","name":"Pool","category":"pool","keywords":[],"description":"per odds tier"},
        {"id":"none","name":"Interest","category":"economy","keywords":["gold"],"description":"gold"}])");
    const s::SearchResults results = s::searchAll("odds", {}, {}, {}, {}, {}, gameInfo.list);
    ASSERT_EQ(ids(results.gameInfo), (std::vector<std::string>{"shop", "empty"}));
    EXPECT_EQ(results.gameInfo[0].score, 100) << "keyword equal to the query";
    EXPECT_EQ(results.gameInfo[1].score, 20) << "an empty keyword list counts 0; the description gives 20";
}

TEST(SearchAll, ResourcesAlsoMatchByCategory)
{
    const Records resources(R"([
        {"id":"a","name":"Someone","description":"Pro player","category":"Streamers","keywords":["youtube"]},
        {"id":"b","name":"Stats Site","description":"tier lists","category":"Stats","keywords":["meta"]}])");
    const s::SearchResults results = s::searchAll("stream", {}, {}, {}, {}, {}, {}, resources.list);
    ASSERT_EQ(ids(results.resources), (std::vector<std::string>{"a"}));
    EXPECT_EQ(results.resources[0].score, 80);
}

} // namespace
