#pragma once

#include "qorvid-cli/cli_args.h"

#include <ostream>
#include <string>
#include <vector>

namespace qorvid::cli {

// One sub-command: its name, its one-line usage and its runner. A runner writes its result to `out`
// and raises CliError for bad input.
struct Command {
    const char* name;
    const char* usage;
    void (*run)(const std::vector<std::string>& arguments, std::ostream& out);
};

void runSearch(const std::vector<std::string>& arguments, std::ostream& out);
void runSuggest(const std::vector<std::string>& arguments, std::ostream& out);
void runData(const std::vector<std::string>& arguments, std::ostream& out);
void runDecode(const std::vector<std::string>& arguments, std::ostream& out);
void runAbility(const std::vector<std::string>& arguments, std::ostream& out);
void runDescribe(const std::vector<std::string>& arguments, std::ostream& out);
void runSuggestItems(const std::vector<std::string>& arguments, std::ostream& out);
void runHolders(const std::vector<std::string>& arguments, std::ostream& out);
void runImport(const std::vector<std::string>& arguments, std::ostream& out);
void runRelated(const std::vector<std::string>& arguments, std::ostream& out);
void runTraitChampions(const std::vector<std::string>& arguments, std::ostream& out);
void runBuildsInto(const std::vector<std::string>& arguments, std::ostream& out);
void runCraft(const std::vector<std::string>& arguments, std::ostream& out);
void runRoll(const std::vector<std::string>& arguments, std::ostream& out);
void runPlan(const std::vector<std::string>& arguments, std::ostream& out);
void runXp(const std::vector<std::string>& arguments, std::ostream& out);

} // namespace qorvid::cli
