#include "state/planner/planner_code.h"

#include "data/built_in_comps.h"
#include "data/json.h"
#include "data/record.h"
#include "data/team_code.h"
#include "data/text_case.h"
#include "tests/state/planner_support.h"

#include <gtest/gtest.h>

#include <fstream>

namespace p = qorvid::state::planner;
namespace d = qorvid::data;

namespace {

std::vector<std::string> idsOf(const p::PlannerBoard& board)
{
    std::vector<std::string> ids;
    for (const p::PlannedUnit& unit : board.units()) ids.push_back(unit.championId);
    return ids;
}

TEST(PlannerCode, EveryChampionWithACodeComesBackFromItsCode)
{
    const p::PlannerCatalog& catalog = compiledInCatalog();
    int coded = 0;
    for (const p::PlannerChampion& champion : catalog.champions()) {
        if (!champion.plannerCode) continue;
        ++coded;
        const p::PlannerBoard board = boardOfIds({champion.id.c_str()});
        const p::PlannerCode code = p::encodeBoard(board, catalog);
        EXPECT_TRUE(code.notInCode.empty()) << champion.id;
        EXPECT_TRUE(d::isTeamCode(code.code)) << code.code;
        const auto back = p::boardFromCode(code.code, catalog);
        ASSERT_TRUE(back) << champion.id << ": " << back.error();
        EXPECT_EQ(idsOf(back.value()), std::vector<std::string>{champion.id}) << code.code;
    }
    EXPECT_GT(coded, 0);
}

TEST(PlannerCode, EveryBuiltInCompEncodesToTheCodeItCameFrom)
{
    const p::PlannerCatalog& catalog = compiledInCatalog();
    for (const d::Json& comp : d::builtInComps()) {
        const std::string code(d::stringField(comp, "teamCode"));
        const auto board = p::boardFromCode(code, catalog);
        ASSERT_TRUE(board) << d::recordId(comp) << ": " << board.error();
        const p::PlannerCode encoded = p::encodeBoard(board.value(), catalog);
        EXPECT_EQ(encoded.code, d::toLower(code.substr(0, code.size() - 8)) + code.substr(code.size() - 8)) << d::recordId(comp);
        EXPECT_EQ(p::boardFromCode(encoded.code, catalog).value(), board.value()) << d::recordId(comp);
    }
}

TEST(PlannerCode, SaysWhatTheCodeCannotHold)
{
    const p::PlannerCatalog& catalog = compiledInCatalog();
    p::PlannerBoard board;
    for (const p::PlannerChampion& champion : catalog.champions())
        if (champion.plannerCode && board.units().size() < 11) board.add(champion.id);
    board.select(1);
    board.setStars(2);
    board.select(3);
    board.addItem("tft16_item_brawleremblemitem");
    const p::PlannerCode code = p::encodeBoard(board, catalog);
    EXPECT_EQ(code.notInCode, (std::vector<p::NotInCode>{{1, p::LeftOut::Stars}, {3, p::LeftOut::Items}, {10, p::LeftOut::Unit}}));
    const auto back = p::boardFromCode(code.code, catalog);
    ASSERT_TRUE(back);
    std::vector<std::string> firstTen = idsOf(board);
    firstTen.resize(10);
    EXPECT_EQ(idsOf(back.value()), firstTen) << "the game loads the first ten";
}

TEST(PlannerCode, RefusesWhatIsNoCodeOfThisSet)
{
    const p::PlannerCatalog& catalog = compiledInCatalog();
    const std::pair<const char*, const char*> cases[]{
        {"ahri", "Not a team code"},
        {"02zz1TFTSet16", "Not a team code"},
        {"0201e021340TFTSet15", "This code is for Set 15"},
        {"02000000TFTSet16", "No champion of this set in the code"},
    };
    for (const auto& [code, message] : cases) {
        const auto board = p::boardFromCode(code, catalog);
        ASSERT_FALSE(board) << code;
        EXPECT_EQ(board.error(), message) << code;
    }
}

// The game's own table, when the reference data is beside the source tree: every champion's slot is
// the game's code for it.
TEST(PlannerCode, SlotsAreTheGamesOwnCodes)
{
    std::ifstream file(std::string(QORVID_SOURCE_DIR) + "/../shared/reference/teamplanner-codes-set16.json");
    if (!file) GTEST_SKIP() << "the game's reference data (../shared/reference) is not beside the source tree";
    const d::Json table = d::Json::parse(file);
    const p::PlannerCatalog& catalog = compiledInCatalog();
    int checked = 0;
    for (const auto& [apiName, value] : table.items()) {
        const p::PlannerChampion* champion = catalog.champion(d::toLower(apiName));
        if (!champion) continue;
        ++checked;
        char slot[4];
        std::snprintf(slot, sizeof slot, "%03x", value.get<int>());
        EXPECT_EQ(p::encodeBoard(boardOfIds({champion->id.c_str()}), catalog).code.substr(2, 3), slot) << apiName;
    }
    EXPECT_GT(checked, 90);
}

} // namespace
