#include "qorvid-cli/cli_data.h"
#include "qorvid-cli/cli_error.h"
#include "qorvid-cli/commands.h"

namespace qorvid::cli {

void runData(const std::vector<std::string>& arguments, std::ostream& out)
{
    const CliArgs args(arguments, setDataOptions, setDataFlags);
    if (!args.positional().empty()) throw CliError("takes no arguments besides --data FILE");
    out << loadSetData(args)->document().dump(2) << '\n';
}

} // namespace qorvid::cli
