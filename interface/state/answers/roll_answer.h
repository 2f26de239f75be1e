#pragma once

#include "data/set_data.h"
#include "state/answers/answer.h"
#include "state/answers/roll_chain.h"

#include <optional>
#include <string>
#include <vector>

// "roll 4c l8 3out 50g": the chance to find copies of one unit by rolling, from the set's shop odds
// and pool sizes.
namespace qorvid::state::answers {

struct RollQuestion {
    std::optional<int> cost;
    std::optional<int> level;
    std::optional<int> gold;
    int out = 0;   // copies of the unit other players hold
    int other = 0; // copies of other units of its cost out of the pool
    int have = 0;  // copies the player holds
};

inline constexpr int copiesForThreeStar = 9;
inline constexpr int mostGold = 999;

struct RollGoal {
    std::string label; // "2 copies", "3-star"
    int copies = 0;    // new copies it needs
    double chance = 0;
};

struct RollOdds {
    int cost = 0, level = 0, gold = 0, out = 0, other = 0, have = 0;
    double shopOddsPercent = 0;
    int poolCopies = 0;      // of each unit of the cost
    int unitsOfCost = 0;     // shop champions of the cost
    int unitLeft = 0;
    int costLeft = 0;
    int rollGold = 0;
    std::vector<RollGoal> goals;
    RollChainResult chain;
    std::string patch;
};

struct RollEvaluation {
    Answer answer;               // the row: the odds, or what is wrong with the question
    std::optional<RollOdds> odds; // when the question could be answered
};

RollEvaluation evaluateRoll(const RollQuestion& question, const data::SetData& set);

} // namespace qorvid::state::answers
