#pragma once

#include "data/set_data.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// The game's tables an answer reads from the set's game-info entries: shop odds by level, pool sizes,
// XP per level, reroll and XP prices, interest and streak gold. A table the set lacks, or one whose shape
// is not the expected one, reads as absent, and the answer says so instead of guessing.
namespace qorvid::state::answers {

inline constexpr int lowestCost = 1;
inline constexpr int highestCost = 5;
inline constexpr int lowestLevel = 1;
inline constexpr int highestLevel = 10; // the game's last level; the set's tables may stop earlier

// Percent of each shop slot that is a unit of the cost, by cost, at one level.
std::optional<double> shopOddsPercent(const data::SetData& set, int level, int cost);
// The levels the shop-odds table lists, ascending.
std::vector<int> shopOddsLevels(const data::SetData& set);
// Copies of each champion of the cost in the pool.
std::optional<int> poolCopies(const data::SetData& set, int cost);
// How many shop champions of the cost the set has.
int shopChampionsOfCost(const data::SetData& set, int cost);
// XP needed to go from level - 1 to level.
std::optional<int> levelXp(const data::SetData& set, int level);
// Gold per shop reroll.
std::optional<int> rerollGold(const data::SetData& set);
// One XP purchase: gold paid and XP gained.
struct XpPurchase {
    int gold = 0;
    int xp = 0;
};
std::optional<XpPurchase> xpPurchase(const data::SetData& set);

// A row of a gold table read as a range: "30-39 gold", "4 wins in a row", "50 gold or more".
struct GoldRow {
    std::string key;   // as the table writes it
    std::string value; // as the table writes it ("+3 gold")
    int from = 0;
    std::optional<int> to; // none: "or more"
    bool holds(int amount) const { return amount >= from && (!to || amount <= *to); }
};
// The rows of an economy entry whose keys are ranges, or nothing when the entry is absent or a key
// is not a range.
std::optional<std::vector<GoldRow>> goldRows(const data::SetData& set, std::string_view entryId);

// The game-info entry of that id, or nullptr.
const data::Json* gameInfoEntry(const data::SetData& set, std::string_view id);
// The patch the set's data is from ("16.1c"), else its version, else empty.
std::string patchOf(const data::SetData& set);

// Ids of the entries read above.
inline constexpr std::string_view shopOddsId = "shop-odds";
inline constexpr std::string_view poolId = "champion-pool";
inline constexpr std::string_view levelXpId = "level-xp";
inline constexpr std::string_view rerollCostId = "econ-reroll-cost";
inline constexpr std::string_view xpCostId = "econ-xp-cost";
inline constexpr std::string_view interestId = "econ-interest";
inline constexpr std::string_view winStreakId = "econ-win-streak";
inline constexpr std::string_view lossStreakId = "econ-lose-streak";

} // namespace qorvid::state::answers
