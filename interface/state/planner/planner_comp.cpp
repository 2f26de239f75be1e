#include "state/planner/planner_comp.h"

#include "data/record.h"
#include "state/planner/planner_code.h"

namespace qorvid::state::planner {

namespace {

data::Json unitsJson(const PlannerBoard& board)
{
    data::Json units = data::Json::array();
    for (const PlannedUnit& unit : board.units())
        units.push_back({{"championId", unit.championId}, {"stars", unit.stars}, {"items", unit.items}});
    return units;
}

std::optional<PlannedUnit> unitOf(const data::Json& entry, const PlannerCatalog& catalog)
{
    if (!entry.is_object()) return std::nullopt;
    const PlannerChampion* champion = catalog.champion(data::stringField(entry, "championId"));
    if (!champion) return std::nullopt;
    PlannedUnit unit{champion->id, static_cast<int>(data::numberField(entry, "stars").value_or(1)), {}};
    if (const data::Json* items = data::listField(entry, "items"))
        for (const data::Json& item : *items)
            if (item.is_string() && catalog.item(item.get_ref<const std::string&>()) && unit.items.size() < maxUnitItems)
                unit.items.push_back(item.get<std::string>());
    return unit;
}

} // namespace

RecordPtr plannedComp(std::string id, std::string name, const PlannerBoard& board, const PlannerCatalog& catalog,
                      long long timestamp)
{
    data::Json comp = *customComp(std::move(id), std::move(name), encodeBoard(board, catalog).code, timestamp);
    comp["units"] = unitsJson(board);
    return shareRecord(std::move(comp));
}

PlannerBoard boardOfComp(const data::Json& comp, const PlannerCatalog& catalog)
{
    if (const data::Json* entries = data::listField(comp, "units")) {
        std::vector<PlannedUnit> units;
        for (const data::Json& entry : *entries) {
            if (units.size() >= maxBoardUnits) break;
            if (auto unit = unitOf(entry, catalog)) units.push_back(std::move(*unit));
        }
        return PlannerBoard(std::move(units));
    }
    data::Result<PlannerBoard> decoded = boardFromCode(data::stringField(comp, "teamCode"), catalog);
    return decoded ? std::move(decoded).value() : PlannerBoard();
}

} // namespace qorvid::state::planner
