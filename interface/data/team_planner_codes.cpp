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

} // namespace qorvid::data
