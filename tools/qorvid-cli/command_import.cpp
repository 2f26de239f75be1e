#include "data/mirror_game_file.h"
#include "data/mirror_set_conversion.h"
#include "qorvid-cli/cli_data.h"
#include "qorvid-cli/cli_error.h"
#include "qorvid-cli/commands.h"
#include "state/set_data_pipeline.h"

namespace qorvid::cli {

// Converts a local copy of the game-data mirror's game file (and team-planner file) into a set document
// in file form, ready for --data. Image paths point under the mirror's address (QORVID_MIRROR_URL or the
// build's).
void runImport(const std::vector<std::string>& arguments, std::ostream& out)
{
    const CliArgs args(arguments, {"planner", "patch"});
    const std::string& file = args.single("FILE");
    data::Result<data::Json> gameFile = data::parseMirrorGameFile(readTextFile(file));
    if (!gameFile) throw CliError(file + " is " + gameFile.error());
    std::optional<data::Json> planner;
    if (const auto plannerPath = args.option("planner")) planner = readJsonFile(*plannerPath);
    const data::MirrorConversionInput input{
        .plannerFile = planner ? &*planner : nullptr,
        .patch = args.option("patch").value_or(""),
        .artBaseUrl = state::mirrorBaseUrl(),
    };
    data::Result<data::Json> document = data::convertMirrorGameData(gameFile.value(), input);
    if (!document) throw CliError(file + ": " + document.error());
    out << document.value().dump(2) << '\n';
}

} // namespace qorvid::cli
