#include "data/team_code.h"
#include "data/text_case.h"
#include "qorvid-cli/cli_data.h"
#include "qorvid-cli/cli_error.h"
#include "qorvid-cli/commands.h"

#include <iostream>
#include <string>

namespace qorvid::cli {

namespace {

data::Json teamJson(const data::DecodedTeam& team)
{
    data::Json units = data::Json::array();
    for (const data::DecodedUnit& unit : team.units) {
        units.push_back({{"championId", unit.championId}, {"championName", unit.championName}, {"stars", unit.stars},
                         {"position", unit.position}, {"row", unit.row}, {"col", unit.col}});
    }
    return {{"units", std::move(units)}, {"setId", team.setId}, {"raw", team.raw}};
}

} // namespace

void runDecode(const std::vector<std::string>& arguments, std::ostream& out)
{
    const CliArgs args(arguments, setDataOptions, setDataFlags);
    const std::string& code = args.single("CODE");
    if (!data::isTeamCode(code)) throw CliError("not a team code: " + code);
    const data::SetDataPtr setData = loadSetData(args);
    const data::DecodedTeam team = data::decodeTeamCode(data::trimmed(code), setData->champions());
    const std::string dataSetId = "TFTSet" + std::to_string(setData->setNumber());
    if (team.setId != dataSetId)
        std::cerr << "qorvid-cli decode: the code is for " << team.setId << ", the data is " << dataSetId
                  << "; decoded against the data's champions\n";
    out << teamJson(team).dump(2) << '\n';
}

} // namespace qorvid::cli
