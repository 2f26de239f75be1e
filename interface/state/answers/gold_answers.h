#pragma once

#include "data/set_data.h"
#include "state/answers/answer.h"

#include <optional>
#include <string>
#include <vector>

// "xp 6 8", "level 8 from 6 20xp", "interest 37", "streak 4": gold answers from the set's economy tables.
namespace qorvid::state::answers {

struct LevelQuestion {
    std::optional<int> from;
    std::optional<int> to;
    int xp = 0; // XP already held at `from`
};

struct LevelCost {
    int from = 0, to = 0, xpHeld = 0;
    int xpNeeded = 0;  // still to gain
    int purchases = 0; // XP buys
    int gold = 0;
    int xpPerPurchase = 0, goldPerPurchase = 0;
    std::string patch;
};

struct LevelEvaluation {
    Answer answer;
    std::optional<LevelCost> cost;
};

LevelEvaluation evaluateLevels(const LevelQuestion& question, const data::SetData& set);

// The interest gold on `gold` held (the table's row that holds it).
Answer interestAnswer(int gold, const data::SetData& set);
// The gold of a win streak and of a loss streak of `streak` rounds.
Answer streakAnswer(int streak, const data::SetData& set);

} // namespace qorvid::state::answers
