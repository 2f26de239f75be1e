#include "state/planner/planner_code.h"

#include "data/team_code.h"
#include "data/text_case.h"
#include "state/pasted_team_code.h"

#include <array>

namespace qorvid::state::planner {

namespace {

constexpr std::string_view versionPrefix = "02";
constexpr std::array<char, 16> hexDigits{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};

void appendSlot(std::string& code, int value)
{
    for (const int shift : {8, 4, 0}) code += hexDigits[static_cast<std::size_t>((value >> shift) & 0xf)];
}

} // namespace

PlannerCode encodeBoard(const PlannerBoard& board, const PlannerCatalog& catalog)
{
    PlannerCode result;
    result.code = versionPrefix;
    std::size_t slots = 0;
    for (std::size_t index = 0; index < board.units().size(); ++index) {
        const PlannedUnit& unit = board.units()[index];
        const PlannerChampion* champion = catalog.champion(unit.championId);
        if (champion && champion->plannerCode && slots < data::teamCodeSlots) {
            appendSlot(result.code, *champion->plannerCode);
            ++slots;
        } else {
            result.notInCode.push_back({index, LeftOut::Unit});
        }
        if (unit.stars > 1) result.notInCode.push_back({index, LeftOut::Stars});
        if (!unit.items.empty()) result.notInCode.push_back({index, LeftOut::Items});
    }
    for (; slots < data::teamCodeSlots; ++slots) appendSlot(result.code, 0);
    result.code += catalog.setSuffix();
    return result;
}

std::string_view leftOutName(LeftOut what)
{
    switch (what) {
    case LeftOut::Unit: return "unit";
    case LeftOut::Stars: return "stars";
    case LeftOut::Items: return "items";
    }
    return {};
}

data::Result<PlannerBoard> boardFromCode(std::string_view code, const PlannerCatalog& catalog)
{
    const std::string_view text = data::trimmed(code);
    const std::optional<PastedCode> pasted = checkPastedCode(text, catalog.data());
    if (!pasted) return data::Result<PlannerBoard>::failure(pastedCodeTitle(PastedCode{}));
    if (pasted->verdict != PastedCodeVerdict::Savable) return data::Result<PlannerBoard>::failure(pastedCodeTitle(*pasted));
    std::vector<PlannedUnit> units;
    for (const data::DecodedUnit& unit : data::decodeTeamCode(text, catalog.data().champions()).units)
        if (catalog.champion(unit.championId)) units.push_back({unit.championId, 1, {}});
    return data::Result<PlannerBoard>::success(PlannerBoard(std::move(units)));
}

} // namespace qorvid::state::planner
