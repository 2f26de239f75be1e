#include "state/planner/planner_board.h"

#include <algorithm>

namespace qorvid::state::planner {

PlannerBoard::PlannerBoard(std::vector<PlannedUnit> units) : units_(std::move(units))
{
    if (units_.size() > maxBoardUnits) units_.resize(maxBoardUnits);
    for (PlannedUnit& unit : units_) {
        unit.stars = std::clamp(unit.stars, 1, maxStars);
        if (unit.items.size() > maxUnitItems) unit.items.resize(maxUnitItems);
    }
    if (!units_.empty()) selected_ = units_.size() - 1;
}

bool PlannerBoard::add(std::string championId)
{
    if (full() || championId.empty()) return false;
    units_.push_back({std::move(championId), 1, {}});
    selected_ = units_.size() - 1;
    return true;
}

bool PlannerBoard::removeAt(std::size_t index)
{
    if (index >= units_.size()) return false;
    units_.erase(units_.begin() + static_cast<std::ptrdiff_t>(index));
    if (units_.empty()) selected_.reset();
    else if (selected_ && (*selected_ > index || *selected_ >= units_.size())) selected_ = *selected_ - 1;
    return true;
}

bool PlannerBoard::removeLast() { return !units_.empty() && removeAt(units_.size() - 1); }

bool PlannerBoard::removeSelected() { return selected_ && removeAt(*selected_); }

bool PlannerBoard::select(std::size_t index)
{
    if (index >= units_.size() || selected_ == index) return false;
    selected_ = index;
    return true;
}

bool PlannerBoard::moveSelection(Direction direction)
{
    if (units_.empty()) return false;
    if (!selected_) return select(0);
    const std::size_t at = *selected_;
    switch (direction) {
    case Direction::Left: return at > 0 && select(at - 1);
    case Direction::Right: return select(at + 1);
    case Direction::Up: return at >= boardColumns && select(at - boardColumns);
    case Direction::Down: return select(std::min(at + boardColumns, units_.size() - 1));
    }
    return false;
}

bool PlannerBoard::setStars(int stars)
{
    if (!selected_ || stars < 1 || stars > maxStars || units_[*selected_].stars == stars) return false;
    units_[*selected_].stars = stars;
    return true;
}

bool PlannerBoard::addItem(std::string itemId)
{
    if (!selected_ || itemId.empty() || units_[*selected_].items.size() >= maxUnitItems) return false;
    units_[*selected_].items.push_back(std::move(itemId));
    return true;
}

bool PlannerBoard::removeItem(std::size_t unit, std::size_t item)
{
    if (unit >= units_.size() || item >= units_[unit].items.size()) return false;
    std::vector<std::string>& items = units_[unit].items;
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(item));
    return true;
}

bool PlannerBoard::removeLastItem()
{
    return selected_ && !units_[*selected_].items.empty() && removeItem(*selected_, units_[*selected_].items.size() - 1);
}

bool PlannerBoard::moveUnit(std::size_t from, std::size_t to)
{
    if (from >= units_.size() || to >= units_.size() || from == to) return false;
    PlannedUnit unit = std::move(units_[from]);
    units_.erase(units_.begin() + static_cast<std::ptrdiff_t>(from));
    units_.insert(units_.begin() + static_cast<std::ptrdiff_t>(to), std::move(unit));
    if (selected_ == from) selected_ = to;
    else if (selected_ && from < *selected_ && to >= *selected_) selected_ = *selected_ - 1;
    else if (selected_ && from > *selected_ && to <= *selected_) selected_ = *selected_ + 1;
    return true;
}

void PlannerBoard::clear()
{
    units_.clear();
    selected_.reset();
}

} // namespace qorvid::state::planner
