// qorvid-cli: the command-line companion over the same core as the program.
#include "qorvid-cli/cli_error.h"
#include "qorvid-cli/commands.h"
#include "qorvid-cli/process_io.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <exception>
#include <iostream>
#include <new>

namespace {

using qorvid::cli::Command;

constexpr std::array commands{
    Command{"search", "search [--data FILE | --builtin] [--scope SCOPE] [--cost N | --tier TIER | --trait-type TYPE] [--rows] [QUERY]", qorvid::cli::runSearch},
    Command{"suggest", "suggest QUERY", qorvid::cli::runSuggest},
    Command{"data", "data [--data FILE | --builtin]", qorvid::cli::runData},
    Command{"decode", "decode [--data FILE | --builtin] CODE", qorvid::cli::runDecode},
    Command{"ability", "ability [--data FILE | --builtin] CHAMPION_ID", qorvid::cli::runAbility},
    Command{"describe", "describe [--data FILE | --builtin] item|augment|trait ID", qorvid::cli::runDescribe},
    Command{"suggest-items", "suggest-items [--data FILE | --builtin] CHAMPION_ID", qorvid::cli::runSuggestItems},
    Command{"holders", "holders [--data FILE | --builtin] ITEM_ID", qorvid::cli::runHolders},
    Command{"import", "import FILE [--planner FILE] [--english FILE] [--locale LOCALE] [--patch VERSION]", qorvid::cli::runImport},
    Command{"related", "related [--data FILE | --builtin] AUGMENT_ID", qorvid::cli::runRelated},
    Command{"trait-champions", "trait-champions [--data FILE | --builtin] TRAIT_ID", qorvid::cli::runTraitChampions},
    Command{"builds-into", "builds-into [--data FILE | --builtin] ITEM_ID", qorvid::cli::runBuildsInto},
    Command{"craft", "craft [--data FILE | --builtin] COMPONENT... [-> ITEM...]", qorvid::cli::runCraft},
    Command{"roll", "roll [--data FILE | --builtin] COST LEVEL GOLD [OUT] [OTHER] [have N] (4c l8 50g 3out 12other)", qorvid::cli::runRoll},
    Command{"plan", "plan [--data FILE | --builtin] UNIT... (name, name*2, name[item,item]) | plan [--data FILE | --builtin] --code CODE", qorvid::cli::runPlan},
    Command{"xp", "xp [--data FILE | --builtin] FROM TO [XPxp] (6 8 20xp)", qorvid::cli::runXp},
};

void printUsage(std::ostream& out)
{
    out << "usage: qorvid-cli COMMAND [ARGS]\ncommands:\n";
    for (const Command& command : commands) out << "  " << command.usage << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    qorvid::cli::useUnchangedStandardStreams();
    std::vector<std::string> arguments;
    try {
        arguments = qorvid::cli::commandLineArguments(argc, argv);
    } catch (const qorvid::cli::CliError& error) {
        std::cerr << "qorvid-cli: " << error.what() << '\n';
        return qorvid::cli::usageErrorExitCode;
    }
    if (arguments.empty()) {
        printUsage(std::cerr);
        return qorvid::cli::usageErrorExitCode;
    }
    const std::string name = arguments.front();
    if (name == "--help" || name == "-h") {
        printUsage(std::cout);
        return 0;
    }
    for (const Command& command : commands) {
        if (name != command.name) continue;
        try {
            command.run(std::vector<std::string>(arguments.begin() + 1, arguments.end()), std::cout);
            // Output that did not reach its place (a full disk, a closed pipe) is a failure, not a result.
            if (!std::cout.flush()) {
                // The stream keeps only that it failed: one more write tells the system's reason.
                std::cout.clear();
                errno = 0;
                std::cout << '\n' << std::flush;
                const int reason = errno;
                std::cerr << "qorvid-cli " << name << ": cannot write the output"
                          << (reason ? std::string(": ") + std::strerror(reason) : std::string()) << '\n';
                return qorvid::cli::usageErrorExitCode;
            }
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
