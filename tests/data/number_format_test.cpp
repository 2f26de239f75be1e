#include "data/number_format.h"
#include "data/patch_name.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace d = qorvid::data;

namespace {

struct Rounding {
    double value;
    const char* expected;
};

TEST(FormatStatNumber, RoundsAsTheTableSays)
{
    // 9.995 is stored as 9.99499999…: rounding works on the stored double, so it stays 9.99.
    const Rounding table[] = {
        {0.25, "0.25"},   {0.5, "0.5"},     {2.0, "2"},     {2.5, "2.5"},    {9.994, "9.99"},   {9.995, "9.99"},
        {9.999, "10"},    {10, "10"},       {10.5, "11"},   {12.49, "12"},   {-10.5, "-10"},    {-11.5, "-11"},
        {-2.5, "-2.5"},   {-0.005, "0"},    {-0.0051, "-0.01"}, {0.005, "0.01"}, {0, "0"},      {-0.0, "0"},
        {0.44999998807907104, "0.45"},      {44.999998807907104, "45"},        {0.3499999940395355, "0.35"},
        {1.399999976158142, "1.4"},         {0.699999988079071, "0.7"},        {650, "650"},
        {1234567, "1234567"},               {0.1, "0.1"},   {3.14159, "3.14"}, {-3.14159, "-3.14"},
    };
    for (const Rounding& row : table) EXPECT_EQ(d::formatStatNumber(row.value), row.expected) << row.value;
}

TEST(RoundHalfUp, GoesTowardsPositiveInfinityAtHalves)
{
    EXPECT_EQ(d::roundHalfUp(2.5), 3);
    EXPECT_EQ(d::roundHalfUp(-2.5), -2);
    EXPECT_EQ(d::roundHalfUp(0.49999999999999994), 0);
    EXPECT_EQ(d::roundHalfUp(-0.5), 0);
}

TEST(ShortestDecimal, WritesPlainDecimalsThatReadBack)
{
    EXPECT_EQ(d::shortestDecimal(0.10000000149011612), "0.10000000149011612");
    EXPECT_EQ(d::shortestDecimal(3), "3");
    EXPECT_EQ(d::shortestDecimal(1e-7), "0.0000001");
    EXPECT_EQ(d::shortestDecimal(1e21), "1000000000000000000000");
    EXPECT_EQ(d::shortestDecimal(-0.0), "0");
    EXPECT_EQ(d::shortestDecimal(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(d::shortestDecimal(std::nan("")), "NaN");
}

TEST(TwoDecimalText, RoundsHalfUpToTwoDecimals)
{
    EXPECT_EQ(d::twoDecimalText(10.000000149011612), "10");
    EXPECT_EQ(d::twoDecimalText(0.15000000596046448), "0.15");
    EXPECT_EQ(d::twoDecimalText(0.125), "0.13");
    EXPECT_EQ(d::twoDecimalText(123.456), "123.46");
}

TEST(FormatPerStarValues, ShowsStarsOneToThree)
{
    EXPECT_EQ(d::formatPerStarValues({0, 325, 455, 650, 845, 200, 240}), "325/455/650");
    EXPECT_EQ(d::formatPerStarValues({0, 2, 2, 2}), "2");
    EXPECT_EQ(d::formatPerStarValues({0, 25, 25, 25}, true), "25%");
    EXPECT_EQ(d::formatPerStarValues({0, 25, 35, 45}, true), "25%/35%/45%");
    EXPECT_EQ(d::formatPerStarValues({0, 0.25, 0.5, 2.0}), "0.25/0.5/2");
    EXPECT_EQ(d::formatPerStarValues({0, 325, 455}), "");
    EXPECT_EQ(d::formatPerStarValues({}), "");
}

} // namespace

TEST(PatchName, KeepsTheFirstTwoNumbers)
{
    EXPECT_EQ(qorvid::data::patchName("16.2.999.0000+branch.releases-16-2.content.release"), "Patch 16.2");
    EXPECT_EQ(qorvid::data::patchName("15.24.1"), "Patch 15.24");
    EXPECT_EQ(qorvid::data::patchName("16.1"), "Patch 16.1");
    EXPECT_EQ(qorvid::data::patchName("16.1c"), "Patch 16.1");
    EXPECT_EQ(qorvid::data::patchName("16"), "Patch 16") << "not two numbers: kept whole";
    EXPECT_EQ(qorvid::data::patchName("latest"), "Patch latest");
}
