#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qorvid::cli {

// The arguments after the command name: options ("--name VALUE") and positional values, in order.
class CliArgs {
public:
    // `valueOptions` are the option names this command accepts, each taking one value; `flags` those
    // that take none.
    CliArgs(const std::vector<std::string>& arguments, const std::vector<std::string>& valueOptions,
            const std::vector<std::string>& flags = {});

    std::optional<std::string> option(const std::string& name) const;
    bool flag(const std::string& name) const;
    const std::vector<std::string>& positional() const { return positional_; }

    // The single positional argument, or a CliError naming `what` when there is not exactly one.
    const std::string& single(const std::string& what) const;

private:
    std::vector<std::pair<std::string, std::string>> options_;
    std::vector<std::string> flags_;
    std::vector<std::string> positional_;
};

} // namespace qorvid::cli
