#include "qorvid-cli/cli_args.h"

#include "data/json.h"
#include "qorvid-cli/cli_error.h"

#include <algorithm>

namespace qorvid::cli {

namespace {
// Answers are JSON, which holds UTF-8 text only: an argument that is not UTF-8 is refused up front.
void requireUtf8(const std::string& argument)
{
    try {
        (void)data::Json(argument).dump();
    } catch (const data::Json::type_error&) {
        throw CliError("an argument is not valid UTF-8 text");
    }
}
} // namespace

CliArgs::CliArgs(const std::vector<std::string>& arguments, const std::vector<std::string>& valueOptions,
                 const std::vector<std::string>& flags)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        requireUtf8(argument);
        if (argument == "--") {
            positional_.insert(positional_.end(), arguments.begin() + static_cast<long>(i) + 1, arguments.end());
            break;
        }
        if (argument.starts_with("--") && argument.size() > 2) {
            const std::string name = argument.substr(2);
            if (std::find(flags.begin(), flags.end(), name) != flags.end()) {
                flags_.push_back(name);
                continue;
            }
            if (std::find(valueOptions.begin(), valueOptions.end(), name) == valueOptions.end())
                throw CliError("unknown option " + argument);
            if (i + 1 >= arguments.size()) throw CliError("option " + argument + " needs a value");
            options_.emplace_back(name, arguments[++i]);
            continue;
        }
        positional_.push_back(argument);
    }
}

std::optional<std::string> CliArgs::option(const std::string& name) const
{
    std::optional<std::string> value;
    for (const auto& [key, given] : options_)
        if (key == name) value = given;
    return value;
}

bool CliArgs::flag(const std::string& name) const
{
    return std::find(flags_.begin(), flags_.end(), name) != flags_.end();
}

const std::string& CliArgs::single(const std::string& what) const
{
    if (positional_.size() != 1) throw CliError("expected exactly one " + what);
    return positional_.front();
}

} // namespace qorvid::cli
