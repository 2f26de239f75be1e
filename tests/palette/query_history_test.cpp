// Alt+Up / Alt+Down through the recent searches: each step's text, from a table of walks.
#include "palette/search/query_history.h"
#include "tests/state/case_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using qorvid::palette::QueryHistory;

namespace {

// A walk's steps: 'U' older, 'D' newer, 'T' the player types an "x" (which ends the walk); '-' in `shown`
// is nothing.
struct WalkCase {
    const char* name;
    std::vector<std::string> recent;
    std::string typed;
    std::string steps;
    std::vector<std::string> shown;
};

void PrintTo(const WalkCase& c, std::ostream* out) { *out << c.name; }

class HistoryWalk : public testing::TestWithParam<WalkCase> {};

TEST_P(HistoryWalk, ShowsEachStepsText)
{
    const WalkCase& c = GetParam();
    QueryHistory history;
    std::string field = c.typed;
    std::vector<std::string> shown;
    for (const char step : c.steps) {
        std::optional<std::string> text;
        if (step == 'T') {
            field += "x";
            shown.push_back(field);
            continue;
        }
        text = step == 'U' ? history.older(c.recent, field) : history.newer(field);
        if (text) field = *text;
        shown.push_back(text.value_or("-"));
    }
    EXPECT_EQ(shown, c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HistoryWalk,
    testing::Values(
        WalkCase{"back to the oldest and no further", {"Jinx", "Vi", "Ekko"}, "", "UUUU", {"Jinx", "Vi", "Ekko", "-"}},
        WalkCase{"forward again ends on what was typed", {"Jinx", "Vi"}, "ja", "UUDD", {"Jinx", "Vi", "Jinx", "ja"}},
        WalkCase{"forward outside a walk does nothing", {"Jinx"}, "ja", "D", {"-"}},
        WalkCase{"no recent search", {}, "ja", "UD", {"-", "-"}},
        WalkCase{"typing ends the walk; the next starts at the newest", {"Jinx", "Vi"}, "", "UUTU",
                 {"Jinx", "Vi", "Vix", "Jinx"}},
        WalkCase{"the search already in the field and repeats are left out", {"Vi", "Jinx", "Vi", "Ekko"}, "Vi", "UUU",
                 {"Jinx", "Ekko", "-"}}),
    [](const testing::TestParamInfo<WalkCase>& info) { return caseName(info.param.name); });

TEST(HistoryWalk, AltUpWalksFromAnEmptyFieldOrWithinAWalkOnly)
{
    QueryHistory history;
    EXPECT_TRUE(history.takesKey(true, ""));
    EXPECT_FALSE(history.takesKey(false, "")) << "Alt+Down outside a walk jumps to the next group";
    EXPECT_FALSE(history.takesKey(true, "jin")) << "with a typed query the keys jump between groups";
    ASSERT_EQ(history.older({"Jinx", "Vi"}, ""), "Jinx");
    EXPECT_TRUE(history.takesKey(true, "Jinx"));
    EXPECT_TRUE(history.takesKey(false, "Jinx"));
    EXPECT_FALSE(history.takesKey(false, "Jinxe")) << "an edit ended the walk";
}

} // namespace
