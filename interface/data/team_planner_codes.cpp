#include "data/team_planner_codes.h"

#include "data/compiled_in_set_data.h"
#include "data/record.h"

#include <string>
#include <unordered_map>

namespace qorvid::data {

namespace {

std::optional<int> ownCode(const Json& champion)
{
    const auto code = champion.find("teamPlannerCode");
    if (code == champion.end() || !code->is_number_integer()) return std::nullopt;
    return code->get<int>();
}

const std::unordered_map<std::string, int>& compiledInCodes()
{
    static const std::unordered_map<std::string, int> codes = [] {
        std::unordered_map<std::string, int> byId;
        for (const Json& champion : compiledInSetData()["champions"])
            if (const auto code = ownCode(champion)) byId.emplace(recordId(champion), *code);
        return byId;
    }();
    return codes;
}

} // namespace

std::optional<int> compiledInTeamPlannerCode(std::string_view id)
{
    const auto& codes = compiledInCodes();
    const auto found = codes.find(std::string(id));
    return found == codes.end() ? std::nullopt : std::optional<int>(found->second);
}

std::optional<int> teamPlannerCodeOf(const Json& champion)
{
    if (!champion.is_object()) return std::nullopt;
    if (const auto code = ownCode(champion)) return code;
    return compiledInTeamPlannerCode(recordId(champion));
}

Result<PlannerCodes> readPlannerCodes(const Json* plannerFile, std::string_view mutator)
{
    PlannerCodes codes;
    if (!plannerFile || !plannerFile->is_object()) return Result<PlannerCodes>::success(std::move(codes));
    const auto list = plannerFile->find(mutator);
    if (list == plannerFile->end() || !list->is_array()) return Result<PlannerCodes>::success(std::move(codes));
    std::unordered_map<int, std::string> holders; // code -> the champion that has it
    for (const Json& entry : *list) {
        if (!entry.is_object()) continue;
        const auto id = entry.find("character_id");
        const auto code = entry.find("team_planner_code");
        if (id == entry.end() || !id->is_string() || id->get_ref<const std::string&>().empty()) continue;
        if (code == entry.end() || !code->is_number_integer()) continue;
        const std::string& champion = id->get_ref<const std::string&>();
        const long long value = code->is_number_unsigned() && code->get<unsigned long long>() > maxTeamPlannerCode
            ? maxTeamPlannerCode + 1LL
            : code->get<long long>();
        if (value == 0) continue; // the empty slot's code: the champion has none
        if (value < 0 || value > maxTeamPlannerCode)
            return Result<PlannerCodes>::failure("gives " + champion + " the code " + code->dump() + ", outside 1 to "
                                                 + std::to_string(maxTeamPlannerCode));
        if (!codes.try_emplace(champion, static_cast<int>(value)).second) continue;
        const auto [holder, fresh] = holders.try_emplace(static_cast<int>(value), champion);
        if (!fresh)
            return Result<PlannerCodes>::failure("gives the code " + std::to_string(value) + " to both " + holder->second
                                                 + " and " + champion);
    }
    return Result<PlannerCodes>::success(std::move(codes));
}

} // namespace qorvid::data
