#include "state/planner/trait_tally.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace qorvid::state::planner {

namespace {

TraitCount countOf(const PlannerTrait& trait, int count)
{
    TraitCount result{&trait, count, 0, 0, TraitStyle::None};
    for (const Breakpoint& breakpoint : trait.breakpoints) {
        if (breakpoint.minUnits <= count) {
            result.current = breakpoint.minUnits;
            result.style = breakpoint.style;
        } else {
            result.next = breakpoint.minUnits;
            break;
        }
    }
    return result;
}

} // namespace

TraitTally tallyTraits(const PlannerBoard& board, const PlannerCatalog& catalog)
{
    // The champions counted for each trait, by trait index.
    std::unordered_map<std::size_t, std::unordered_set<std::string_view>> carriers;
    std::unordered_set<std::string_view> onBoard;
    for (const PlannedUnit& unit : board.units()) {
        const PlannerChampion* champion = catalog.champion(unit.championId);
        if (!champion) continue;
        onBoard.insert(champion->id);
        for (const std::size_t trait : champion->traits) carriers[trait].insert(champion->id);
        for (const std::string& item : unit.items)
            if (const auto trait = catalog.emblemTrait(item)) carriers[*trait].insert(champion->id);
    }
    std::vector<TraitCount> counts;
    counts.reserve(carriers.size() + catalog.teamUps().size());
    for (const auto& [trait, champions] : carriers)
        counts.push_back(countOf(catalog.traits()[trait], static_cast<int>(champions.size())));
    for (const std::size_t index : catalog.teamUps()) {
        const PlannerTrait& trait = catalog.traits()[index];
        const auto present = std::count_if(trait.teamUpMembers.begin(), trait.teamUpMembers.end(),
                                           [&](const std::string& id) { return onBoard.contains(id); });
        if (present > 0 && !carriers.contains(index)) counts.push_back(countOf(trait, static_cast<int>(present)));
    }

    TraitTally tally;
    for (const TraitCount& count : counts) {
        if (count.current > 0) tally.active.push_back(count);
        else if (!count.trait->breakpoints.empty() && count.count + 1 == count.trait->breakpoints.front().minUnits)
            tally.oneMore.push_back(count);
    }
    std::sort(tally.active.begin(), tally.active.end(), [](const TraitCount& a, const TraitCount& b) {
        const int rankA = traitStyleRank(a.style), rankB = traitStyleRank(b.style);
        if (rankA != rankB) return rankA > rankB;
        if (a.count != b.count) return a.count > b.count;
        return a.trait->name < b.trait->name;
    });
    std::sort(tally.oneMore.begin(), tally.oneMore.end(),
              [](const TraitCount& a, const TraitCount& b) { return a.trait->name < b.trait->name; });
    return tally;
}

} // namespace qorvid::state::planner
