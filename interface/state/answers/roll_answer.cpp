#include "state/answers/roll_answer.h"

#include "data/number_format.h"
#include "state/answers/answer_text.h"
#include "state/answers/set_tables.h"

#include <cmath>

namespace qorvid::state::answers {

namespace {

RollEvaluation refused(std::string title, std::string subtitle = {})
{
    return {invalidAnswer(AnswerKind::Roll, std::move(title), std::move(subtitle)), std::nullopt};
}

std::string costText(int cost) { return std::to_string(cost) + "-cost"; }

std::string goldText(double gold)
{
    return data::shortestDecimal(std::round(gold * 10) / 10) + " gold";
}

AnswerTable shopOddsTable(const data::SetData& set, int level)
{
    AnswerTable table{"Shop odds by level (patch " + patchOf(set) + ")", {"Level"}, {}};
    for (int c = lowestCost; c <= highestCost; ++c) table.headings.push_back(costText(c));
    for (const int row : shopOddsLevels(set)) {
        std::vector<std::string> cells{"Level " + std::to_string(row)};
        for (int c = lowestCost; c <= highestCost; ++c) {
            const auto percent = shopOddsPercent(set, row, c);
            cells.push_back(percent ? data::shortestDecimal(*percent) + "%" : "–");
        }
        if (row == level) table.highlightedRow = static_cast<int>(table.rows.size());
        table.rows.push_back(std::move(cells));
    }
    return table;
}

} // namespace

RollEvaluation evaluateRoll(const RollQuestion& question, const data::SetData& set)
{
    const std::string example = "roll 4c l8 3out 50g";
    if (!question.cost || *question.cost < lowestCost || *question.cost > highestCost) return refused("Needs a cost 1–5", example);
    if (!question.level) return refused("Needs a level (\"l8\")", example);
    const int level = *question.level;
    if (level < lowestLevel || level > highestLevel) return refused("Level " + std::to_string(level) + " does not exist");
    if (!question.gold) return refused("Needs the gold to spend (\"50g\")", example);
    if (*question.gold > mostGold) return refused("Needs at most " + std::to_string(mostGold) + " gold");
    const int cost = *question.cost;

    const auto odds = shopOddsPercent(set, level, cost);
    if (!odds) return refused("The set's data has no level-" + std::to_string(level) + " shop odds",
                              "Its shop odds table stops before level " + std::to_string(level));
    const auto copies = poolCopies(set, cost);
    const auto rollCost = rerollGold(set);
    const int units = shopChampionsOfCost(set, cost);
    if (!copies || !rollCost || units == 0) return refused("The set's data has no " + costText(cost) + " pool");

    if (question.have >= copiesForThreeStar) return refused(std::to_string(question.have) + " copies already make a 3-star");
    if (question.out + question.have > *copies)
        return refused("Only " + std::to_string(*copies) + " copies of each " + costText(cost) + " are in the pool",
                       std::to_string(question.out) + " out and " + std::to_string(question.have) + " held is more");
    const int costPool = *copies * units;
    if (question.other > costPool - *copies)
        return refused("Only " + std::to_string(costPool - *copies) + " copies of other " + costText(cost) + "s are in the pool");

    RollOdds result;
    result.cost = cost;
    result.level = level;
    result.gold = *question.gold;
    result.out = question.out;
    result.other = question.other;
    result.have = question.have;
    result.shopOddsPercent = *odds;
    result.poolCopies = *copies;
    result.unitsOfCost = units;
    result.unitLeft = *copies - question.out - question.have;
    result.costLeft = costPool - question.out - question.have - question.other;
    result.rollGold = *rollCost;
    result.patch = patchOf(set);

    const int threeStar = question.have > 0 ? copiesForThreeStar - question.have : 0;
    const int goal = std::max(3, threeStar);
    result.chain = rollChain({*odds / 100, result.unitLeft, result.costLeft, cost, *rollCost, result.gold, goal});
    for (int n = 1; n <= 3; ++n)
        result.goals.push_back({n == threeStar ? "3-star" : countText(n, "copy", "copies"), n, result.chain.atLeast[n]});
    if (threeStar > 3) result.goals.push_back({"3-star", threeStar, result.chain.atLeast[threeStar]});

    Answer answer;
    answer.kind = AnswerKind::Roll;
    for (const RollGoal& goal : result.goals)
        answer.title += (answer.title.empty() ? "" : " · ") + goal.label + " " + percentText(goal.chance);
    answer.subtitle = costText(cost) + " at level " + std::to_string(level) + " with " + std::to_string(result.gold) + " gold"
        + (question.have ? ", " + std::to_string(question.have) + " held" : "") + " · " + data::shortestDecimal(*odds) + "% shop odds · "
        + std::to_string(result.unitLeft) + " of " + std::to_string(result.costLeft) + " left · about "
        + goldText(result.chain.expectedGoldSpent) + " spent · patch " + result.patch;

    AnswerTable chances{"Chance by copies bought", {"New copies", "Chance"}, {}};
    for (int n = 1; n <= goal; ++n) chances.rows.push_back({n == threeStar ? std::to_string(n) + " (3-star)" : std::to_string(n), percentText(result.chain.atLeast[n])});
    AnswerTable pool{"Pool (patch " + result.patch + ")", {"", "Copies"}, {}};
    pool.rows = {{"Each " + costText(cost) + " unit", std::to_string(*copies)},
                 {costText(cost) + " units in the set", std::to_string(units)},
                 {"This unit: out + held", std::to_string(question.out + question.have)},
                 {"Other " + costText(cost) + "s out", std::to_string(question.other)},
                 {"This unit left", std::to_string(result.unitLeft)},
                 {"All " + costText(cost) + "s left", std::to_string(result.costLeft)}};
    AnswerTable spending{"Gold", {"", "Expected"}, {}};
    spending.rows = {{"Rolls (" + std::to_string(*rollCost) + " gold each)", data::shortestDecimal(std::round(result.chain.expectedRolls * 10) / 10)},
                     {"Gold spent on rolls and copies", goldText(result.chain.expectedGoldSpent)}};
    answer.working = {std::move(chances), shopOddsTable(set, level), std::move(pool), std::move(spending)};
    answer.notes = {"Worked out exactly over every shop, not simulated. Each of a shop's 5 slots is a " + costText(cost)
                        + " with the level's odds, then any copy of that cost left in the pool alike.",
                    "Every copy seen is bought until the goal; bought copies leave the pool. Rolling stops when the gold cannot pay a roll."};
    return {std::move(answer), std::move(result)};
}

} // namespace qorvid::state::answers
