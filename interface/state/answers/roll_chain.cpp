#include "state/answers/roll_chain.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qorvid::state::answers {

namespace {

// The chance of k hits among the five slots, each a hit with chance p.
std::array<double, shopSlots + 1> shopHits(double p)
{
    static constexpr std::array<double, shopSlots + 1> ways{1, 5, 10, 10, 5, 1};
    std::array<double, shopSlots + 1> chance{};
    for (int k = 0; k <= shopSlots; ++k) chance[k] = ways[k] * std::pow(p, k) * std::pow(1 - p, shopSlots - k);
    return chance;
}

} // namespace

RollChainResult rollChain(const RollChainInputs& in)
{
    const int goal = in.goal;
    const int gold = std::max(0, in.gold);
    // mass[g][j]: the chance of standing with g gold left and j copies bought before the next roll.
    std::vector<double> mass(static_cast<std::size_t>(gold + 1) * (goal + 1), 0.0);
    const auto at = [&](int g, int j) -> double& { return mass[static_cast<std::size_t>(g) * (goal + 1) + j]; };
    at(gold, 0) = 1;

    // The hit law of a shop depends only on the copies bought so far.
    std::vector<std::array<double, shopSlots + 1>> hitsAfter(goal);
    for (int j = 0; j < goal; ++j) {
        const int unit = in.unitLeft - j;
        const int cost = in.costLeft - j;
        const double p = unit > 0 && cost > 0 ? in.costChance * unit / cost : 0.0;
        hitsAfter[j] = shopHits(p);
    }

    RollChainResult result;
    result.atLeast.assign(goal + 1, 0.0);
    std::vector<double> ended(goal + 1, 0.0);
    for (int g = gold; g >= 0; --g) {
        for (int j = 0; j <= goal; ++j) {
            const double here = at(g, j);
            if (here == 0) continue;
            if (j == goal || g < in.rollGold) {
                ended[j] += here;
                result.expectedGoldSpent += here * (gold - g);
                continue;
            }
            result.expectedRolls += here;
            const int afterRoll = g - in.rollGold;
            for (int k = 0; k <= shopSlots; ++k) {
                const int bought = std::min({k, goal - j, afterRoll / in.copyGold});
                at(afterRoll - bought * in.copyGold, j + bought) += here * hitsAfter[j][k];
            }
        }
    }
    double fromTop = 0;
    for (int n = goal; n >= 0; --n) result.atLeast[n] = fromTop += ended[n];
    return result;
}

} // namespace qorvid::state::answers
