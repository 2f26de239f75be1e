#include "state/planner/planner_comp.h"

#include "state/app_store.h"
#include "state/memory_storage.h"
#include "state/planner/planner_code.h"
#include "state/planner/planner_search.h"
#include "tests/state/fixed_clock.h"
#include "tests/state/planner_support.h"

#include "data/record.h"

#include <gtest/gtest.h>

namespace p = qorvid::state::planner;
namespace s = qorvid::state;
namespace d = qorvid::data;

namespace {

TEST(PlannedComp, KeepsStarsItemsAndUnitsPastTheCodeThroughARestart)
{
    const p::PlannerCatalog& catalog = compiledInCatalog();
    p::PlannerBoard board;
    for (const p::PlannerChampion& champion : catalog.champions())
        if (champion.plannerCode && board.units().size() < 11) board.add(champion.id);
    board.select(0);
    board.setStars(3);
    board.addItem("tft_item_infinityedge");
    board.addItem("tft16_item_brawleremblemitem");

    s::MemoryStorage storage;
    FixedClock clock(1000);
    {
        s::AppStore store(storage, clock);
        store.addCustomComp(p::plannedComp("custom-1000", "My board", board, catalog, 1000));
    }
    s::AppStore restarted(storage, clock);
    ASSERT_EQ(restarted.state()->customComps->size(), 1u);
    const d::Json& comp = *restarted.state()->customComps->front();
    EXPECT_EQ(d::stringField(comp, "teamCode"), p::encodeBoard(board, catalog).code);
    const p::PlannerBoard reopened = p::boardOfComp(comp, catalog);
    EXPECT_EQ(reopened.units(), board.units());

    // Edited and saved again: the comp keeps its place and id.
    p::PlannerBoard edited = reopened;
    edited.removeLast();
    restarted.addCustomComp(p::plannedComp("custom-2000", "Another", boardOfIds({"tft16_ahri"}), catalog, 2000));
    restarted.replaceCustomComp(p::plannedComp("custom-1000", "My board", edited, catalog, 1000));
    ASSERT_EQ(restarted.state()->customComps->size(), 2u);
    EXPECT_EQ(p::boardOfComp(*restarted.state()->customComps->back(), catalog).units(), edited.units());
}

TEST(PlannedComp, AStoredBoardIsReadWithinTheSetAndItsLimits)
{
    const d::Json comp = d::Json::parse(R"({"id": "custom-1", "name": "x", "teamCode": "02000TFTSet16", "units": [
        {"championId": "tft16_ahri", "stars": 9, "items": ["tft_item_infinityedge", "no such item", 4]},
        {"championId": "no such champion"}, "not a unit",
        {"championId": "tft16_azir"}]})");
    const p::PlannerBoard board = p::boardOfComp(comp, compiledInCatalog());
    EXPECT_EQ(board.units(), (std::vector<p::PlannedUnit>{{"tft16_ahri", 3, {"tft_item_infinityedge"}}, {"tft16_azir", 1, {}}}));
}

TEST(PlannedComp, ACompSavedFromAPastedCodeOpensFromItsCode)
{
    const d::Json comp = *s::customComp("custom-1", "Pasted", "0235901c35d35634c02534334b000000TFTSet16", 1);
    const p::PlannerBoard board = p::boardOfComp(comp, compiledInCatalog());
    ASSERT_EQ(board.units().size(), 8u);
    EXPECT_EQ(board.units().front(), (p::PlannedUnit{"tft16_azir", 1, {}}));
}

struct SearchCase {
    const char* query;
    p::MatchKind kind;
    const char* id;
};

TEST(PlannerSearch, RanksChampionsAndItemsAsThePalettesSearchDoes)
{
    const p::PlannerCatalog& catalog = compiledInCatalog();
    using K = p::MatchKind;
    for (const SearchCase c : {SearchCase{"ahri", K::Champion, "tft16_ahri"}, SearchCase{"ahir", K::Champion, "tft16_ahri"},
                               SearchCase{"j4", K::Champion, "tft16_jarvaniv"}, SearchCase{"ie", K::Item, "tft_item_infinityedge"},
                               SearchCase{"bruiser emb", K::Item, "tft16_item_brawleremblemitem"}}) {
        const std::vector<p::PlannerMatch> matches = p::plannerMatches(c.query, catalog, 5);
        ASSERT_FALSE(matches.empty()) << c.query;
        EXPECT_EQ(matches.front().kind, c.kind) << c.query;
        EXPECT_EQ(d::recordId(*matches.front().view->record), c.id) << c.query;
        const d::RecordView* best = p::bestMatch(c.query, c.kind, catalog);
        ASSERT_TRUE(best) << c.query;
        EXPECT_EQ(d::recordId(*best->record), c.id) << c.query;
    }
    EXPECT_TRUE(p::plannerMatches("  ", catalog, 5).empty());
    EXPECT_LE(p::plannerMatches("a", catalog, 4).size(), 4u);
}

} // namespace
