#include "data/arithmetic.h"

#include <gtest/gtest.h>

#include <string>

namespace d = qorvid::data;
using Status = d::ArithmeticResult::Status;

namespace {

TEST(EvaluateArithmetic, EvaluatesTheGrammar)
{
    const std::pair<const char*, double> valid[] = {
        {"3", 3},
        {"0.10000000149011612*100", 10.000000149011612},
        {"1+2*3", 7},
        {"(1+2)*3", 9},
        {"10/4", 2.5},
        {"10-4-3", 3},
        {"100/10/5", 2},
        {"-5", -5},
        {"--5", 5},
        {"2*-3", -6},
        {"-(2+3)*2", -10},
        {" 1 + 2 ", 3},
        {".5*2", 1},
        {"((((7))))", 7},
        {"0.25*100+1.5", 26.5},
    };
    for (const auto& [text, expected] : valid) {
        const d::ArithmeticResult result = d::evaluateArithmetic(text);
        EXPECT_EQ(result.status, Status::Value) << text;
        EXPECT_DOUBLE_EQ(result.value, expected) << text;
    }
}

TEST(EvaluateArithmetic, RefusesWhatIsNotArithmetic)
{
    const char* notArithmetic[] = {
        "",        "1,2,3",   "abc",      "1+",      "*100",  "(1+2",   "1+2)",   "2**3",   "2^3",
        "+5",      "1e5",     "1.",       "1..2",    "0x10",  "Math.max(1,2)",    "alert(1)", "1;2",
        "{1543aa48}*100",     "Infinity", "NaN",     "5 5",   "()",    "1/(2",
    };
    for (const char* text : notArithmetic)
        EXPECT_EQ(d::evaluateArithmetic(text).status, Status::NotArithmetic) << text;
}

TEST(EvaluateArithmetic, DivisionByZeroAndOverflowAreUndefined)
{
    for (const char* text : {"1/0", "0/0", "5/(2-2)", "1/0*0"})
        EXPECT_EQ(d::evaluateArithmetic(text).status, Status::Undefined) << text;
    const std::string huge = "1" + std::string(400, '0');
    EXPECT_EQ(d::evaluateArithmetic(huge + "*" + huge).status, Status::Undefined);
}

TEST(EvaluateArithmetic, RefusesNestingBeyondItsLimit)
{
    const std::string deep = std::string(200, '(') + "1" + std::string(200, ')');
    EXPECT_EQ(d::evaluateArithmetic(deep).status, Status::NotArithmetic);
    EXPECT_EQ(d::evaluateArithmetic(std::string(5000, '-') + "1").status, Status::NotArithmetic);
    const std::string shallow = std::string(20, '(') + "1" + std::string(20, ')');
    EXPECT_EQ(d::evaluateArithmetic(shallow).status, Status::Value);
}

} // namespace
