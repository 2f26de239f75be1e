// qorvid-cli plan: a team planned from the command line, with its traits and its code.
#include "data/record.h"
#include "data/text_case.h"
#include "qorvid-cli/cli_data.h"
#include "qorvid-cli/cli_error.h"
#include "qorvid-cli/commands.h"
#include "state/planner/planner_code.h"
#include "state/planner/planner_search.h"
#include "state/planner/trait_tally.h"

#include <string>

namespace qorvid::cli {

namespace {

namespace planner = state::planner;

const std::vector<std::string> planOptions{"data", "code"};

struct UnitSpec {
    std::string name;
    int stars = 1;
    std::vector<std::string> items;
};

std::string trimmedCopy(std::string_view text) { return std::string(data::trimmed(text)); }

// Takes a trailing "*N" off `text` into `stars`.
void takeStars(std::string& text, UnitSpec& spec, const std::string& argument)
{
    const std::size_t star = text.rfind('*');
    if (star == std::string::npos || text.find(']', star) != std::string::npos) return;
    const std::string digits = trimmedCopy(std::string_view(text).substr(star + 1));
    if (digits.size() != 1 || digits[0] < '1' || digits[0] > '0' + planner::maxStars)
        throw CliError("stars are 1 to 3: " + argument);
    spec.stars = digits[0] - '0';
    text.erase(star);
}

// "name", "name*2", "name[item,item]", "name*2[item]" or "name[item]*2".
UnitSpec parseUnit(const std::string& argument)
{
    UnitSpec spec;
    std::string text = argument;
    takeStars(text, spec, argument);
    if (const std::size_t open = text.find('['); open != std::string::npos) {
        const std::size_t close = text.find(']', open);
        if (close == std::string::npos || !data::trimmed(std::string_view(text).substr(close + 1)).empty())
            throw CliError("items go in brackets at the end: " + argument);
        std::string_view list = std::string_view(text).substr(open + 1, close - open - 1);
        while (!data::trimmed(list).empty()) {
            const std::size_t comma = list.find(',');
            spec.items.push_back(trimmedCopy(list.substr(0, comma)));
            if (spec.items.back().empty()) throw CliError("an empty item name: " + argument);
            list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        }
        text.erase(open);
        takeStars(text, spec, argument);
    }
    spec.name = trimmedCopy(text);
    if (spec.name.empty()) throw CliError("a unit without a champion: " + argument);
    if (spec.items.size() > planner::maxUnitItems) throw CliError("a unit holds at most three items: " + argument);
    return spec;
}

std::string championIdOf(const std::string& name, const planner::PlannerCatalog& catalog)
{
    if (const planner::PlannerChampion* champion = catalog.champion(data::toLower(name))) return champion->id;
    if (const data::RecordView* view = planner::bestMatch(name, planner::MatchKind::Champion, catalog))
        return std::string(data::recordId(*view->record));
    throw CliError("no champion matches " + name);
}

std::string itemIdOf(const std::string& name, const planner::PlannerCatalog& catalog)
{
    for (const std::string& id : {name, data::toLower(name)})
        if (catalog.item(id)) return id;
    if (const data::RecordView* view = planner::bestMatch(name, planner::MatchKind::Item, catalog))
        return std::string(data::recordId(*view->record));
    throw CliError("no item matches " + name);
}

planner::PlannerBoard boardOfSpecs(const std::vector<std::string>& arguments, const planner::PlannerCatalog& catalog)
{
    if (arguments.empty()) throw CliError("name at least one unit, or give --code CODE");
    if (arguments.size() > planner::maxBoardUnits)
        throw CliError("a board holds at most " + std::to_string(planner::maxBoardUnits) + " units");
    planner::PlannerBoard board;
    for (const std::string& argument : arguments) {
        const UnitSpec spec = parseUnit(argument);
        board.add(championIdOf(spec.name, catalog));
        board.setStars(spec.stars);
        for (const std::string& item : spec.items) board.addItem(itemIdOf(item, catalog));
    }
    return board;
}

data::Json unitsJson(const planner::PlannerBoard& board, const planner::PlannerCatalog& catalog)
{
    data::Json units = data::Json::array();
    for (const planner::PlannedUnit& unit : board.units()) {
        data::Json items = data::Json::array();
        for (const std::string& id : unit.items)
            items.push_back({{"id", id}, {"name", data::trimmed(catalog.item(id)->name)}});
        units.push_back({{"championId", unit.championId}, {"championName", catalog.champion(unit.championId)->name},
                         {"stars", unit.stars}, {"items", std::move(items)}});
    }
    return units;
}

data::Json traitsJson(const std::vector<planner::TraitCount>& counts)
{
    data::Json traits = data::Json::array();
    for (const planner::TraitCount& count : counts) {
        data::Json breakpoints = data::Json::array();
        for (const planner::Breakpoint& breakpoint : count.trait->breakpoints) breakpoints.push_back(breakpoint.minUnits);
        traits.push_back({{"id", count.trait->id}, {"name", count.trait->name}, {"count", count.count},
                          {"current", count.current}, {"next", count.next ? data::Json(count.next) : data::Json()},
                          {"style", planner::traitStyleName(count.style)}, {"breakpoints", std::move(breakpoints)}});
    }
    return traits;
}

data::Json notInCodeJson(const planner::PlannerCode& code, const planner::PlannerBoard& board)
{
    data::Json entries = data::Json::array();
    for (const planner::NotInCode& entry : code.notInCode)
        entries.push_back({{"unit", entry.unit}, {"championId", board.units()[entry.unit].championId},
                           {"what", planner::leftOutName(entry.what)}});
    return entries;
}

} // namespace

void runPlan(const std::vector<std::string>& arguments, std::ostream& out)
{
    const CliArgs args(arguments, planOptions, setDataFlags);
    const planner::PlannerCatalog catalog(loadSetData(args));
    planner::PlannerBoard board;
    if (const std::optional<std::string> code = args.option("code")) {
        if (!args.positional().empty()) throw CliError("give units or --code CODE, not both");
        data::Result<planner::PlannerBoard> decoded = planner::boardFromCode(*code, catalog);
        if (!decoded) throw CliError(decoded.error() + ": " + *code);
        board = std::move(decoded).value();
    } else {
        board = boardOfSpecs(args.positional(), catalog);
    }
    const planner::TraitTally tally = planner::tallyTraits(board, catalog);
    const planner::PlannerCode code = planner::encodeBoard(board, catalog);
    const data::Json result{{"units", unitsJson(board, catalog)},
                            {"traits", traitsJson(tally.active)},
                            {"oneMore", traitsJson(tally.oneMore)},
                            {"code", code.code},
                            {"notInCode", notInCodeJson(code, board)}};
    out << result.dump(2) << '\n';
}

} // namespace qorvid::cli
