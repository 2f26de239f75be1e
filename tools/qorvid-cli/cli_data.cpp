#include "qorvid-cli/cli_data.h"

#include "data/built_in_comps.h"
#include "data/compiled_in_set_data.h"
#include "data/json_text.h"
#include "data/normalize_set_data.h"
#include "qorvid-cli/cli_error.h"

#include <filesystem>
#include <fstream>

namespace qorvid::cli {

namespace {

// Reads at most `maxBytes` of the file; a longer file is an error. Only a regular file is opened: a FIFO
// or a device could block the open or never end.
std::string readBounded(const std::string& path, std::size_t maxBytes)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (std::filesystem::is_directory(status)) throw CliError(path + " is a directory, not a file");
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw CliError(path + " is not a regular file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw CliError("cannot read " + path);
    std::string text;
    char chunk[65536];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (text.size() > maxBytes)
            throw CliError(path + " is larger than " + std::to_string(maxBytes / (1024 * 1024)) + " MiB");
    }
    if (in.bad()) throw CliError("cannot read " + path);
    return text;
}

} // namespace

std::string readTextFile(const std::string& path) { return readBounded(path, maxDataFileBytes); }

data::Json readJsonFile(const std::string& path)
{
    data::Result<data::Json> document = data::parseJsonText(readTextFile(path));
    if (!document) throw CliError(path + " is " + document.error());
    return std::move(document).value();
}

data::SetDataPtr loadSetData(const std::optional<std::string>& dataFile)
{
    if (!dataFile) return data::makeSetData(data::loadCompiledInSetData());
    data::Result<data::Json> normalized = data::normalizeSetData(readJsonFile(*dataFile));
    if (!normalized.ok()) throw CliError(*dataFile + ": " + normalized.error());
    return data::makeSetData(data::mergeBuiltInComps(std::move(normalized).value()));
}

} // namespace qorvid::cli
