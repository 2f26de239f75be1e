// qorvid-cli: the command-line companion over the same core as the program.
#include "qorvid-cli/cli_error.h"
#include "qorvid-cli/commands.h"

#include <array>
#include <exception>
#include <iostream>
#include <new>

namespace {

using qorvid::cli::Command;

constexpr std::array commands{
    Command{"search", "search [--data FILE] [--scope SCOPE] [--cost N | --tier TIER] [--rows] [QUERY]", qorvid::cli::runSearch},
    Command{"suggest", "suggest QUERY", qorvid::cli::runSuggest},
    Command{"data", "data [--data FILE]", qorvid::cli::runData},
    Command{"decode", "decode [--data FILE] CODE", qorvid::cli::runDecode},
    Command{"ability", "ability [--data FILE] CHAMPION_ID", qorvid::cli::runAbility},
    Command{"describe", "describe [--data FILE] item|augment|trait ID", qorvid::cli::runDescribe},
    Command{"suggest-items", "suggest-items [--data FILE] CHAMPION_ID", qorvid::cli::runSuggestItems},
    Command{"holders", "holders [--data FILE] ITEM_ID", qorvid::cli::runHolders},
    Command{"import", "import FILE [--planner FILE] [--patch VERSION]", qorvid::cli::runImport},
    Command{"related", "related [--data FILE] AUGMENT_ID", qorvid::cli::runRelated},
};

void printUsage(std::ostream& out)
{
    out << "usage: qorvid-cli COMMAND [ARGS]\ncommands:\n";
    for (const Command& command : commands) out << "  " << command.usage << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        printUsage(std::cerr);
        return qorvid::cli::usageErrorExitCode;
    }
    const std::string name = argv[1];
    if (name == "--help" || name == "-h") {
        printUsage(std::cout);
        return 0;
    }
    for (const Command& command : commands) {
        if (name != command.name) continue;
        try {
            command.run(std::vector<std::string>(argv + 2, argv + argc), std::cout);
            return 0;
        } catch (const qorvid::cli::CliError& error) {
            std::cerr << "qorvid-cli " << name << ": " << error.what() << '\n';
            return qorvid::cli::usageErrorExitCode;
        } catch (const std::bad_alloc&) {
            std::cerr << "qorvid-cli " << name << ": out of memory\n";
            return qorvid::cli::usageErrorExitCode;
        } catch (const std::exception&) {
            std::cerr << "qorvid-cli " << name << ": the input could not be processed\n";
            return qorvid::cli::usageErrorExitCode;
        }
    }
    std::cerr << "qorvid-cli: unknown command " << name << '\n';
    return qorvid::cli::usageErrorExitCode;
}
