// Levels, interest and streaks against the compiled-in set's tables (level-xp 2, 2, 6, 10, 20, 36, 56,
// 80; XP bought 4 at a time for 4 gold; interest +1 per 10 gold up to +5; streaks +1, +2, +3).
#include "tests/state/answers/answers_support.h"

#include <gtest/gtest.h>

namespace {

using qorvid::state::answers::testing::compiledInBook;
using qorvid::state::answers::testing::titleOf;

struct GoldCase {
    const char* query;
    const char* title; // "! …" for a refusal, "(none)" for a plain search
};

class GoldQueries : public ::testing::TestWithParam<GoldCase> {};

TEST_P(GoldQueries, AnswerFromTheSetsTables)
{
    EXPECT_EQ(titleOf(compiledInBook().answerFor(GetParam().query)), GetParam().title) << GetParam().query;
}

INSTANTIATE_TEST_SUITE_P(
    Levels, GoldQueries,
    ::testing::Values(GoldCase{"xp 6 8", "92 gold to reach level 8"},             // 36 + 56
                      GoldCase{"level 8 from 6 20xp", "72 gold to reach level 8"}, // 92 - 20
                      GoldCase{"xp 6 to 8", "92 gold to reach level 8"},
                      GoldCase{"level 6 to 8", "92 gold to reach level 8"},
                      GoldCase{"xp 1 2", "4 gold to reach level 2"},
                      GoldCase{"xp 8 9 70xp", "12 gold to reach level 9"},          // 10 XP: three buys of 4
                      GoldCase{"xp 1 9", "212 gold to reach level 9"},              // 212 XP in all
                      GoldCase{"lvl 9 from 8", "80 gold to reach level 9"}));

INSTANTIATE_TEST_SUITE_P(
    LevelsRefused, GoldQueries,
    ::testing::Values(GoldCase{"xp 6 11", "! Level 11 does not exist"}, GoldCase{"xp 9 10", "! The set's data has no XP for level 10"},
                      GoldCase{"xp 8 6", "! Level 6 is not above level 8"}, GoldCase{"level 8 from 6 40xp", "! At level 6 you hold 0 to 35 XP"},
                      GoldCase{"xp 6", "! Needs the level you are and the level to reach"},
                      GoldCase{"xp 6 7 8", "! Needs two levels, not 3"}, GoldCase{"xp 6 8 lots", "! Cannot read \"lots\""},
                      GoldCase{"level up", "(none)"}, GoldCase{"xp", "(none)"}));

INSTANTIATE_TEST_SUITE_P(
    Interest, GoldQueries,
    ::testing::Values(GoldCase{"interest 37", "+3 gold interest at 37 gold"}, GoldCase{"interest 0", "+0 gold interest at 0 gold"},
                      GoldCase{"interest 9", "+0 gold interest at 9 gold"}, GoldCase{"interest 10", "+1 gold interest at 10 gold"},
                      GoldCase{"interest 50g", "+5 gold interest at 50 gold"}, GoldCase{"interest 120", "+5 gold interest at 120 gold"},
                      GoldCase{"interest 37 40", "! Needs the gold you hold (\"interest 37\")"}, GoldCase{"interest gold", "(none)"}));

INSTANTIATE_TEST_SUITE_P(
    Streaks, GoldQueries,
    ::testing::Values(GoldCase{"streak 4", "Win streak: +2 gold · loss streak: +2 gold"},
                      GoldCase{"streak 2", "Win streak: +1 gold · loss streak: +1 gold"},
                      GoldCase{"streak 3", "Win streak: +1 gold · loss streak: +1 gold"},
                      GoldCase{"streak 9", "Win streak: +3 gold · loss streak: +3 gold"},
                      GoldCase{"streak 1", "Win streak: no bonus · loss streak: no bonus"},
                      GoldCase{"streak 4g", "! Needs the rounds in a row (\"streak 4\")"}));

TEST(GoldAnswers, InterestSaysHowFarTheNextRowIs)
{
    EXPECT_EQ(compiledInBook().answerFor("interest 37")->subtitle, "Row \"30-39 gold\" · 3 more gold for the next row");
    EXPECT_EQ(compiledInBook().answerFor("interest 60")->subtitle, "Row \"50 gold or more\"");
}

TEST(GoldAnswers, TheWorkingIsTheTableUsedWithItsRowMarked)
{
    const auto interest = compiledInBook().answerFor("interest 37");
    ASSERT_EQ(interest->working.size(), 1u);
    const auto& table = interest->working.front();
    ASSERT_GE(table.highlightedRow, 0);
    EXPECT_EQ(table.rows[static_cast<std::size_t>(table.highlightedRow)], (std::vector<std::string>{"30-39 gold", "+3 gold"}));
    const auto levels = compiledInBook().answerFor("xp 6 8");
    EXPECT_EQ(levels->working.front().rows.front(), (std::vector<std::string>{"Level 7", "36"}));
}

} // namespace
