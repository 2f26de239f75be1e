#pragma once

#include <vector>

// The chance to find copies of one unit by rolling the shop, worked out exactly as a Markov chain.
//
// The model: every roll costs `rollGold` and shows five slots. Each slot, on its own, is a unit of the
// wanted cost with the level's shop odds, and then any one of that cost's copies left in the pool with
// equal chance. So a slot is the wanted unit with chance odds × (its copies left) / (copies of its cost
// left), and the number of copies a shop shows follows the binomial law of five such slots. The pool is
// read as it stands when the shop is drawn: copies bought come out of it, copies not bought go back. Every
// copy shown is bought while gold allows and the goal is not reached. Rolling stops at the goal or when
// the gold left cannot pay a roll. The state is (copies bought, gold left); gold only goes down, so one
// pass from the most gold to the least visits every state once.
namespace qorvid::state::answers {

struct RollChainInputs {
    double costChance = 0;  // the level's shop odds of the unit's cost, 0 to 1
    int unitLeft = 0;       // copies of the unit in the pool
    int costLeft = 0;       // copies of every unit of its cost in the pool, the unit's included
    int copyGold = 0;       // the price of one copy
    int rollGold = 2;       // the price of one roll
    int gold = 0;           // gold to spend
    int goal = 3;           // copies wanted; the chain stops there
};

struct RollChainResult {
    std::vector<double> atLeast; // index n (0 to goal): the chance to buy n copies or more
    double expectedGoldSpent = 0; // on rolls and copies, until the goal or the gold runs out
    double expectedRolls = 0;
};

inline constexpr int shopSlots = 5;

// Inputs must hold 0 <= unitLeft <= costLeft, goal >= 1, copyGold and rollGold >= 1, gold >= 0.
RollChainResult rollChain(const RollChainInputs& inputs);

} // namespace qorvid::state::answers
