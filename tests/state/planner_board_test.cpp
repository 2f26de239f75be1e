#include "state/planner/planner_board.h"

#include <gtest/gtest.h>

namespace p = qorvid::state::planner;

namespace {

p::PlannerBoard boardOf(int units)
{
    p::PlannerBoard board;
    for (int i = 0; i < units; ++i) board.add("unit" + std::to_string(i));
    return board;
}

std::vector<std::string> idsOf(const p::PlannerBoard& board)
{
    std::vector<std::string> ids;
    for (const p::PlannedUnit& unit : board.units()) ids.push_back(unit.championId);
    return ids;
}

TEST(PlannerBoard, AddsUpToTheBoardsSizeAndSelectsTheNewUnit)
{
    p::PlannerBoard board = boardOf(static_cast<int>(p::maxBoardUnits));
    EXPECT_TRUE(board.full());
    EXPECT_EQ(board.selected(), p::maxBoardUnits - 1);
    EXPECT_FALSE(board.add("one more"));
    EXPECT_EQ(board.units().size(), p::maxBoardUnits);
    EXPECT_FALSE(p::PlannerBoard().add("")) << "an empty id is no unit";
}

TEST(PlannerBoard, RemovingKeepsASensibleSelection)
{
    p::PlannerBoard board = boardOf(4);
    ASSERT_TRUE(board.select(1));
    ASSERT_TRUE(board.removeSelected());
    EXPECT_EQ(idsOf(board), (std::vector<std::string>{"unit0", "unit2", "unit3"}));
    EXPECT_EQ(board.selected(), 1u) << "the next unit takes the removed one's place";
    ASSERT_TRUE(board.removeAt(0));
    EXPECT_EQ(board.selected(), 0u) << "the selected unit stays selected when one before it goes";
    EXPECT_EQ(board.selectedUnit()->championId, "unit2");
    ASSERT_TRUE(board.removeLast());
    ASSERT_TRUE(board.removeLast());
    EXPECT_FALSE(board.selected());
    EXPECT_FALSE(board.removeLast());
    EXPECT_FALSE(board.removeSelected());
}

struct MoveCase {
    std::size_t units, from;
    p::Direction direction;
    std::size_t to;
};

TEST(PlannerBoard, ArrowsMoveTheSelectionOverRowsOfSeven)
{
    using D = p::Direction;
    for (const MoveCase c : {MoveCase{5, 2, D::Left, 1}, MoveCase{5, 0, D::Left, 0}, MoveCase{5, 2, D::Right, 3},
                             MoveCase{5, 4, D::Right, 4}, MoveCase{10, 8, D::Up, 1}, MoveCase{10, 3, D::Up, 3},
                             MoveCase{10, 1, D::Down, 8}, MoveCase{10, 5, D::Down, 9}, MoveCase{5, 1, D::Down, 4}}) {
        p::PlannerBoard board = boardOf(static_cast<int>(c.units));
        board.select(c.from);
        board.moveSelection(c.direction);
        EXPECT_EQ(board.selected(), c.to) << c.units << " units, from " << c.from << " direction " << static_cast<int>(c.direction);
    }
}

TEST(PlannerBoard, StarsAndItemsGoToTheSelectedUnitWithinTheGamesLimits)
{
    p::PlannerBoard board = boardOf(2);
    board.select(0);
    EXPECT_TRUE(board.setStars(3));
    EXPECT_FALSE(board.setStars(4));
    EXPECT_FALSE(board.setStars(0));
    for (const char* item : {"a", "b", "c"}) EXPECT_TRUE(board.addItem(item));
    EXPECT_FALSE(board.addItem("d")) << "a unit holds three items";
    EXPECT_EQ(board.units()[0], (p::PlannedUnit{"unit0", 3, {"a", "b", "c"}}));
    EXPECT_EQ(board.units()[1], (p::PlannedUnit{"unit1", 1, {}}));
    EXPECT_TRUE(board.removeItem(0, 1));
    EXPECT_TRUE(board.removeLastItem());
    EXPECT_EQ(board.units()[0].items, std::vector<std::string>{"a"});
    EXPECT_FALSE(p::PlannerBoard().setStars(2)) << "no unit, nothing to star";
}

TEST(PlannerBoard, MovingAUnitCarriesItsSelection)
{
    p::PlannerBoard board = boardOf(4);
    board.select(0);
    ASSERT_TRUE(board.moveUnit(0, 3));
    EXPECT_EQ(idsOf(board), (std::vector<std::string>{"unit1", "unit2", "unit3", "unit0"}));
    EXPECT_EQ(board.selected(), 3u);
    board.select(1);
    ASSERT_TRUE(board.moveUnit(3, 0));
    EXPECT_EQ(board.selectedUnit()->championId, "unit2") << "a unit moved past the selection keeps it on its unit";
    EXPECT_FALSE(board.moveUnit(0, 4));
}

TEST(PlannerBoard, ABoardFromStoredUnitsIsBroughtWithinItsLimits)
{
    std::vector<p::PlannedUnit> units(p::maxBoardUnits + 3, p::PlannedUnit{"x", 7, {"a", "b", "c", "d"}});
    const p::PlannerBoard board(units);
    EXPECT_EQ(board.units().size(), p::maxBoardUnits);
    EXPECT_EQ(board.units().front(), (p::PlannedUnit{"x", 3, {"a", "b", "c"}}));
}

} // namespace
