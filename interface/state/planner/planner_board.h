#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace qorvid::state::planner {

// The most units a board holds: the ten of the highest level and the extra units augments and
// traits grant. The game's codes hold ten; the rest are kept and flagged as not in the code.
inline constexpr std::size_t maxBoardUnits = 12;
inline constexpr std::size_t maxUnitItems = 3;
inline constexpr int maxStars = 3;
// Units are laid out in rows of this many, as the board's keys move through them.
inline constexpr std::size_t boardColumns = 7;

struct PlannedUnit {
    std::string championId;
    int stars = 1;
    std::vector<std::string> items; // item ids, at most maxUnitItems, emblems included

    bool operator==(const PlannedUnit&) const = default;
};

enum class Direction { Left, Right, Up, Down };

// A board being planned: its units in order and the selected one. Every edit says whether it changed
// anything, so a refused one (a full board, a fourth item) can be told to the player.
class PlannerBoard {
public:
    PlannerBoard() = default;
    explicit PlannerBoard(std::vector<PlannedUnit> units);

    const std::vector<PlannedUnit>& units() const { return units_; }
    std::optional<std::size_t> selected() const { return selected_; }
    const PlannedUnit* selectedUnit() const { return selected_ ? &units_[*selected_] : nullptr; }
    bool full() const { return units_.size() >= maxBoardUnits; }

    bool add(std::string championId);      // appends and selects it; false when full
    bool removeAt(std::size_t index);
    bool removeLast();
    bool removeSelected();
    bool select(std::size_t index);
    bool moveSelection(Direction direction);
    bool setStars(int stars);               // of the selected unit, 1 to maxStars
    bool addItem(std::string itemId);       // to the selected unit; false when it holds maxUnitItems
    bool removeItem(std::size_t unit, std::size_t item);
    bool removeLastItem();                  // of the selected unit
    bool moveUnit(std::size_t from, std::size_t to); // the unit keeps the selection when selected
    void clear();

    bool operator==(const PlannerBoard&) const = default;

private:
    std::vector<PlannedUnit> units_;
    std::optional<std::size_t> selected_;
};

} // namespace qorvid::state::planner
