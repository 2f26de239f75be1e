// Roll odds: the chain against a case worked by hand and against long runs of the shop drawn slot by
// slot; the questions as typed, and the ones it must refuse.
#include "data/compiled_in_set_data.h"
#include "state/answers/roll_chain.h"
#include "tests/state/answers/answers_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using namespace qorvid::state::answers;
using qorvid::state::answers::testing::compiledInBook;
using qorvid::state::answers::testing::titleOf;
using qorvid::data::Json;

TEST(RollChain, MatchesACaseWorkedByHand)
{
    // Shop odds 100%, 1 copy of the unit among 2 of its cost: each slot is the unit with chance 1/2, so a
    // shop shows it with chance 1 - 1/32. 5 gold, rolls at 2, the copy at 1:
    //  - the first shop shows it (31/32): 2 + 1 = 3 gold spent;
    //  - it does not (1/32), the second does (31/32): 2 + 2 + 1 = 5 gold;
    //  - neither (1/1024): 4 gold, and 1 gold left cannot roll.
    const RollChainResult result = rollChain({1.0, 1, 2, 1, 2, 5, 1});
    ASSERT_EQ(result.atLeast.size(), 2u);
    EXPECT_DOUBLE_EQ(result.atLeast[0], 1.0);
    EXPECT_DOUBLE_EQ(result.atLeast[1], 1023.0 / 1024);
    EXPECT_DOUBLE_EQ(result.expectedGoldSpent, 3.0 * 31 / 32 + 5.0 * 31 / 1024 + 4.0 / 1024);
    EXPECT_DOUBLE_EQ(result.expectedRolls, 1 + 1.0 / 32);
}

TEST(RollChain, StopsWhereTheGoldCannotPay)
{
    // 3 gold: one roll leaves 1, too little for a 4-cost copy shown; 1 gold: no roll at all.
    EXPECT_DOUBLE_EQ(rollChain({1.0, 12, 12, 4, 2, 3, 1}).atLeast[1], 0.0);
    const RollChainResult none = rollChain({1.0, 12, 12, 4, 2, 1, 3});
    EXPECT_DOUBLE_EQ(none.atLeast[1], 0.0);
    EXPECT_DOUBLE_EQ(none.expectedGoldSpent, 0.0);
    // A unit with no copy left is never found.
    EXPECT_DOUBLE_EQ(rollChain({0.3, 0, 200, 4, 2, 60, 3}).atLeast[1], 0.0);
}

// The same rules played out: five slots drawn one by one, a cost by the level's odds, then one copy of
// that cost's pool alike; copies seen bought while gold and the goal allow.
std::vector<double> playedOut(const RollChainInputs& in, int runs)
{
    std::mt19937_64 random(20261218);
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    std::vector<int> reached(in.goal + 1, 0);
    for (int run = 0; run < runs; ++run) {
        int gold = in.gold;
        int bought = 0;
        while (bought < in.goal && gold >= in.rollGold) {
            gold -= in.rollGold;
            int shown = 0;
            const int unitLeft = in.unitLeft - bought;
            const int costLeft = in.costLeft - bought;
            for (int slot = 0; slot < shopSlots; ++slot) {
                if (chance(random) >= in.costChance || costLeft <= 0) continue;
                const int copy = std::uniform_int_distribution<int>(0, costLeft - 1)(random);
                if (copy < unitLeft) ++shown;
            }
            const int buys = std::min({shown, in.goal - bought, gold / in.copyGold});
            bought += buys;
            gold -= buys * in.copyGold;
        }
        for (int n = 0; n <= bought; ++n) ++reached[n];
    }
    std::vector<double> atLeast;
    for (const int count : reached) atLeast.push_back(static_cast<double>(count) / runs);
    return atLeast;
}

TEST(RollChain, AgreesWithLongRunsOfTheShop)
{
    struct Case {
        const char* what;
        RollChainInputs inputs;
    };
    // Pool figures of the compiled-in set: 12 copies of each of 25 4-costs, 10 of each of 24 5-costs,
    // 29 of each of 14 1-costs.
    const Case cases[] = {
        {"4-cost at level 8 (25%), 3 out, 50 gold", {0.25, 9, 300 - 3, 4, 2, 50, 3}},
        {"5-cost at level 9 (16%), 4 held, 60 gold, goal 3-star", {0.16, 6, 240 - 4 - 20, 5, 2, 60, 5}},
        {"1-cost at level 4 (55%), 30 gold", {0.55, 29, 406, 1, 2, 30, 3}},
        {"3-cost at level 7 (35%), 5 out, 20 other out, 24 gold", {0.35, 13, 18 * 18 - 5 - 20, 3, 2, 24, 3}},
    };
    constexpr int runs = 200000;
    for (const Case& c : cases) {
        const RollChainResult exact = rollChain(c.inputs);
        const std::vector<double> played = playedOut(c.inputs, runs);
        for (int n = 1; n <= c.inputs.goal; ++n)
            EXPECT_NEAR(exact.atLeast[n] * 100, played[n] * 100, 0.5) << c.what << ": " << n << " copies";
    }
}

struct RollCase {
    const char* query;
    const char* title; // "! …" for a refusal, "(none)" for a plain search
};

class RollQueries : public ::testing::TestWithParam<RollCase> {};

TEST_P(RollQueries, ReadAndAnswer)
{
    EXPECT_EQ(titleOf(compiledInBook().answerFor(GetParam().query)), GetParam().title) << GetParam().query;
}

INSTANTIATE_TEST_SUITE_P(
    Refused, RollQueries,
    ::testing::Values(RollCase{"roll 6c l8 50g", "! Needs a cost 1–5"}, RollCase{"roll l8 50g", "! Needs a cost 1–5"},
                      RollCase{"roll 4c l11 50g", "! Level 11 does not exist"}, RollCase{"roll 4c l0 50g", "! Level 0 does not exist"},
                      RollCase{"roll 4c l10 50g", "! The set's data has no level-10 shop odds"},
                      RollCase{"roll 4c 50g", "! Needs a level (\"l8\")"}, RollCase{"roll 4c l8", "! Needs the gold to spend (\"50g\")"},
                      RollCase{"roll 4c l8 50g 13out", "! Only 12 copies of each 4-cost are in the pool"},
                      RollCase{"roll 4c l8 50g 10out have 3", "! Only 12 copies of each 4-cost are in the pool"},
                      RollCase{"roll 4c l8 50g have 9", "! 9 copies already make a 3-star"},
                      RollCase{"roll 4c l8 50g 289other", "! Only 288 copies of other 4-costs are in the pool"},
                      RollCase{"roll 4c l8 50g banana", "! Cannot read \"banana\""},
                      RollCase{"roll 4c l8 5000g", "! Needs at most 999 gold"}));

INSTANTIATE_TEST_SUITE_P(
    Searches, RollQueries, ::testing::Values(RollCase{"roll", "(none)"}, RollCase{"roll odds", "(none)"}));

INSTANTIATE_TEST_SUITE_P(
    Answered, RollQueries,
    ::testing::Values(RollCase{"roll 1c l1 0g", "1 copy 0% · 2 copies 0% · 3 copies 0%"},
                      RollCase{"roll 5c l3 100g", "1 copy 0% · 2 copies 0% · 3 copies 0%"}));

TEST(RollAnswer, ReadsEveryWayOfTypingTheQuestion)
{
    const std::string expected = titleOf(compiledInBook().answerFor("roll 4c l8 3out 50g"));
    ASSERT_EQ(expected.substr(0, 7), "1 copy ");
    for (const char* typed : {"roll 4-cost level 8 3out 50gold", "roll 50g 3out l8 4c", "roll c4 lvl8 3out 50g", "Roll 4C L8 3OUT 50G"})
        EXPECT_EQ(titleOf(compiledInBook().answerFor(typed)), expected) << typed;
}

TEST(RollAnswer, ThreeStarFromTheCopiesHeld)
{
    const auto evaluation = evaluateRoll({5, 9, 60, 0, 20, 4}, compiledInBook().set());
    ASSERT_TRUE(evaluation.odds);
    const RollOdds& odds = *evaluation.odds;
    EXPECT_EQ(odds.unitLeft, 6);
    EXPECT_EQ(odds.costLeft, 240 - 4 - 20);
    ASSERT_EQ(odds.goals.size(), 4u);
    EXPECT_EQ(odds.goals.back().label, "3-star");
    EXPECT_EQ(odds.goals.back().copies, 5);
    EXPECT_DOUBLE_EQ(odds.goals.back().chance, rollChain({0.16, 6, 216, 5, 2, 60, 5}).atLeast[5]);
    EXPECT_NE(evaluation.answer.title.find("3-star"), std::string::npos) << evaluation.answer.title;
    EXPECT_NE(evaluation.answer.subtitle.find("patch 16.1c"), std::string::npos) << "the row names the patch of its figures";
}

TEST(RollAnswer, ALevelTenRowOfTheSetIsUsedAsItStands)
{
    // A set whose table goes on to level 10 (here a copy of its level-9 row) answers level 10 from it.
    Json document = qorvid::data::loadCompiledInSetData();
    for (Json& entry : document["gameInfo"])
        if (entry["id"] == "shop-odds") {
            Json row = entry["data"].back();
            row["level"] = 10;
            entry["data"].push_back(row);
        }
    const AnswerBook book(qorvid::data::makeSetData(std::move(document)));
    const auto level10 = book.answerFor("roll 4c l10 50g");
    ASSERT_TRUE(level10 && !level10->invalid) << titleOf(level10);
    EXPECT_EQ(level10->title, book.answerFor("roll 4c l9 50g")->title);
}

} // namespace
