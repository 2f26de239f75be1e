#pragma once

#include "state/answers/answer.h"
#include "state/answers/recipes.h"

#include <vector>

// What held components make, and what a wanted item still lacks.
namespace qorvid::state::answers {

inline constexpr std::size_t fewestComponents = 2;
inline constexpr std::size_t mostComponents = 10;

struct Craft {
    const data::Json* item = nullptr;
    const data::Json* first = nullptr;
    const data::Json* second = nullptr;
};

struct WantedItem {
    const data::Json* item = nullptr;
    bool hasRecipe = false;                 // radiant items and artifacts have none
    std::vector<const data::Json*> uses;    // its components found among those held
    std::vector<const data::Json*> missing; // its components still to find
};

struct CraftResult {
    std::vector<const data::Json*> held;
    std::vector<Craft> possible;            // every item some two held components make, in component order
    std::vector<Craft> best;                // a largest set of items made at once
    std::vector<const data::Json*> leftOver; // the components the best set leaves
    std::vector<WantedItem> wanted;         // each takes its components from those held, in the order typed
};

// Held components (at most mostComponents) and the finished items wanted, if any.
CraftResult craft(const std::vector<const data::Json*>& held, const std::vector<const data::Json*>& wanted,
                  const Recipes& recipes);

// The answer row: for two components the item they make (an emblem with its trait); for more, the best
// set and what is left over; with wanted items, what is ready and what is missing.
Answer craftAnswer(const CraftResult& result, const data::SetData& set);

} // namespace qorvid::state::answers
