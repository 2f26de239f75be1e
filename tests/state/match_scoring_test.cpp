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
                    ScoreCase{"Miss Fortune", "miss f", 80},
                    ScoreCase{"Miss Fortune", "fort", 70},             // a later word begins with it
                    ScoreCase{"Miss Fortune", "mf", 65},               // initials
                    ScoreCase{"Miss Fortune", "m  f", 0},              // inner blanks must be matched
                    ScoreCase{"abab", "aab", 40}, ScoreCase{"aba", "aab", 0}, // greedy, never backtracks
                    ScoreCase{"Vanquisher Circlet", "ahri", 0},       // in order, but not inside one word
                    ScoreCase{"Élise", "éli", 80}, ScoreCase{"Élise", "ÉS", 40},
                    ScoreCase{"", "", 100}, ScoreCase{"Ahri", "", 80}));

// Punctuation and blanks ignored, initials, and one typo in a word of four or more letters, each
// below the exact, prefix and word-prefix matches.
INSTANTIATE_TEST_SUITE_P(
    Forgiving, ScoreMatch,
    testing::Values(ScoreCase{"Kog'Maw", "kogmaw", 76}, ScoreCase{"B.F. Sword", "bf sword", 76},
                    ScoreCase{"T-Hex", "t hex", 76}, ScoreCase{"Titan's Resolve", "titans", 74},
                    ScoreCase{"B.F. Sword", "bf", 74}, ScoreCase{"Radiant Titan's Resolve", "titans", 70},
                    ScoreCase{"Hand of Justice", "hoj", 65}, ScoreCase{"Edge of Night", "eon", 65},
                    ScoreCase{"Ahri", "ahir", 50},                     // neighbors swapped
                    ScoreCase{"Jinx", "jinz", 50},                     // one letter replaced
                    ScoreCase{"Seraphine", "seraphne", 50},            // one left out
                    ScoreCase{"Yasuo", "yassuo", 50},                  // one added
                    ScoreCase{"Infinity Edge", "infinty edge", 50},    // in one word of several
                    ScoreCase{"Infinity Edge", "infinty egde", 0},     // two typos
                    ScoreCase{"Ahri", "ajhi", 0},                      // two letters off
                    ScoreCase{"Ahri", "ahz", 0},                       // a typo needs four letters
                    ScoreCase{"Infinity Edge", "i e", 0}));            // initials are typed together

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

TEST(SearchAll, ItemDescriptionsHitOnlyByWholeWordsAndRankLast)
{
    const Records items(R"([
        {"id":"desc","name":"Sunfire Cape","recipe":[],"description":"Burns nearby enemies"},
        {"id":"sub","name":"Bramble Vest","recipe":[],"description":"Reflects damage"},
        {"id":"nodesc","name":"Warmog","recipe":[]},
        {"id":"markup","name":"Zz","recipe":[],"description":"b r a m e @TFT_Augment_Caps@"}])");
    const s::SearchResults results = s::searchAll("bram", {}, items.list, {}, {}, {}, {});
    EXPECT_EQ(ids(results.items), (std::vector<std::string>{"sub"}));
    const s::SearchResults burns = s::searchAll("burns", {}, items.list, {}, {}, {}, {});
    ASSERT_EQ(burns.items.size(), 1u);
    EXPECT_EQ(burns.items[0].score, s::descriptionHitScore);
    EXPECT_TRUE(s::searchAll("burn", {}, items.list, {}, {}, {}, {}).items.empty()) << "a part of a word is no hit";
    EXPECT_TRUE(s::searchAll("augment", {}, items.list, {}, {}, {}, {}).items.empty()) << "nor a part of a markup name";
    const s::SearchResults both = s::searchAll("e", {}, items.list, {}, {}, {}, {});
    EXPECT_EQ(ids(both.items), (std::vector<std::string>{"desc", "sub", "markup"}))
        << "name hits first, then the description-only hit";
    EXPECT_EQ(both.items.back().score, s::descriptionHitScore);
}

TEST(SearchAll, ShortNamesMatchLikeNames)
{
    const Records champions(R"([{"id":"j4fan","name":"J4sper"},{"id":"jarvan","name":"Jarvan IV"},
                                {"id":"asol","name":"Aurelion Sol"}])");
    const s::SearchResults j4 = s::searchAll("J4", champions.list, {}, {}, {}, {}, {});
    EXPECT_EQ(ids(j4.champions), (std::vector<std::string>{"jarvan", "j4fan"})) << "a short name ranks above a prefix";
    EXPECT_EQ(j4.champions[0].score, 90);
    EXPECT_EQ(ids(s::searchAll("aso", champions.list, {}, {}, {}, {}, {}).champions), (std::vector<std::string>{"asol"}));
}

TEST(SearchAll, BaseItemsRankAboveTheirRadiantsUnlessRadiantIsTyped)
{
    const Records items(R"([
        {"id":"radiant","name":"Radiant Titan's Resolve","recipe":[],"isRadiant":true},
        {"id":"base","name":"Titan's Resolve","recipe":[],"isRadiant":false}])");
    EXPECT_EQ(ids(s::searchAll("titans", {}, items.list, {}, {}, {}, {}).items), (std::vector<std::string>{"base", "radiant"}));
    const s::SearchResults resolve = s::searchAll("resolve", {}, items.list, {}, {}, {}, {});
    EXPECT_EQ(ids(resolve.items), (std::vector<std::string>{"base", "radiant"})) << "the same match, the base first";
    EXPECT_EQ(resolve.items[1].score, resolve.items[0].score - 1);
    EXPECT_EQ(ids(s::searchAll("radiant titans", {}, items.list, {}, {}, {}, {}).items), (std::vector<std::string>{"radiant"}));
    EXPECT_EQ(s::searchAll("radiant", {}, items.list, {}, {}, {}, {}).items.at(0).score, 80)
        << "no penalty once radiant is typed";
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
