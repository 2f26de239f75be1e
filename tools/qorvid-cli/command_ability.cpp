#include "data/ability_text.h"
#include "data/record.h"
#include "qorvid-cli/cli_data.h"
#include "qorvid-cli/cli_error.h"
#include "qorvid-cli/commands.h"
#include "qorvid-cli/rendered_text_json.h"

namespace qorvid::cli {

void runAbility(const std::vector<std::string>& arguments, std::ostream& out)
{
    const CliArgs args(arguments, setDataOptions, setDataFlags);
    const std::string& id = args.single("CHAMPION_ID");
    const data::SetDataPtr setData = loadSetData(args);
    const data::Json* champion = setData->championById(id);
    if (!champion) throw CliError("no champion with the id " + id);
    const auto variables = champion->find("abilityVariables");
    const auto segments = data::tokenizeAbilityText(data::stringField(*champion, "abilityText"),
                                                    variables == champion->end() ? nullptr : &*variables);
    out << segmentsJson(segments).dump(2) << '\n';
}

} // namespace qorvid::cli
