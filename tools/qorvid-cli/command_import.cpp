#include "data/game_locales.h"
#include "data/mirror_game_file.h"
#include "data/mirror_set_conversion.h"
#include "qorvid-cli/cli_data.h"
#include "qorvid-cli/cli_error.h"
#include "qorvid-cli/commands.h"
#include "state/set_data_pipeline.h"

#include <filesystem>

namespace qorvid::cli {

namespace {

data::Json gameFileOf(const std::string& file)
{
    data::Result<data::Json> gameFile = data::parseMirrorGameFile(readTextFile(file));
    if (!gameFile) throw CliError(file + " is " + gameFile.error());
    return std::move(gameFile).value();
}

// The game language of the file: --locale, else the file's name when it is a language's ("ko_kr.json").
std::string localeOf(const CliArgs& args, const std::string& file)
{
    if (const auto locale = args.option("locale")) {
        const data::GameLocale* known = data::gameLocaleOf(*locale);
        if (!known) throw CliError("unknown game language " + *locale);
        return std::string(known->code);
    }
    const data::GameLocale* named = data::gameLocaleOf(std::filesystem::path(file).stem().string());
    return named ? std::string(named->code) : std::string();
}

} // namespace

// Converts a local copy of the game-data mirror's game file (and team-planner file) into a set document
// in file form, ready for --data. A file of another language takes the English one with --english for
// the English names. Image paths point under the mirror's address (QORVID_MIRROR_URL or the build's).
void runImport(const std::vector<std::string>& arguments, std::ostream& out)
{
    const CliArgs args(arguments, {"planner", "patch", "english", "locale"});
    const std::string& file = args.single("FILE");
    const data::Json gameFile = gameFileOf(file);
    std::optional<data::Json> planner;
    if (const auto plannerPath = args.option("planner")) planner = readJsonFile(*plannerPath);
    std::optional<data::Json> english;
    if (const auto englishPath = args.option("english")) english = gameFileOf(*englishPath);
    const data::MirrorConversionInput input{
        .plannerFile = planner ? &*planner : nullptr,
        .patch = args.option("patch").value_or(""),
        .artBaseUrl = state::mirrorBaseUrl(),
        .locale = localeOf(args, file),
        .englishGameFile = english ? &*english : nullptr,
    };
    data::Result<data::Json> document = data::convertMirrorGameData(gameFile, input);
    if (!document) throw CliError(file + ": " + document.error());
    out << document.value().dump(2) << '\n';
}

} // namespace qorvid::cli
