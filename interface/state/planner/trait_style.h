#pragma once

#include <string_view>

namespace qorvid::state::planner {

// The look the game gives a trait at a breakpoint, from the `style` number of the trait's effect.
enum class TraitStyle { None, Bronze, Silver, Gold, Prismatic, Unique };

// The set data's style numbers: 1 bronze, 3 silver, 5 gold, 6 prismatic; 4 marks a trait that one
// champion or one pair (a unique or team-up trait) activates. Other numbers read as None.
TraitStyle traitStyleOf(int styleNumber);

// "bronze", "silver", "gold", "prismatic", "unique", or "" for None: the name views key their colors by.
std::string_view traitStyleName(TraitStyle style);

// Higher ranks list first: prismatic, gold, silver, bronze, unique.
int traitStyleRank(TraitStyle style);

} // namespace qorvid::state::planner
