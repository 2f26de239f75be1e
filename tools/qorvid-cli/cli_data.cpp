#include "qorvid-cli/cli_data.h"

#include "commands/stored_set_data.h"
#include "data/built_in_comps.h"
#include "data/compiled_in_set_data.h"
#include "data/json_text.h"
#include "data/normalize_set_data.h"
#include "data/set_data_validation.h"
#include "qorvid-cli/cli_data_source.h"
#include "qorvid-cli/cli_error.h"
#include "qorvid-cli/process_io.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace qorvid::cli {

namespace {

// Reads at most `maxBytes` of the file; a longer file is an error. Only a regular file is opened: a FIFO
// or a device could block the open or never end.
std::string readBounded(const std::string& path, std::size_t maxBytes)
{
    const std::filesystem::path file = pathFromUtf8(path);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (std::filesystem::is_directory(status)) throw CliError(path + " is a directory, not a file");
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw CliError(path + " is not a regular file");
    std::ifstream in(file, std::ios::binary);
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

data::SetDataPtr setDataOf(data::Json document, const std::string& source)
{
    data::Result<data::Json> normalized = data::normalizeSetData(std::move(document));
    if (!normalized.ok()) throw CliError(source + ": " + normalized.error());
    return data::makeSetData(data::mergeBuiltInComps(std::move(normalized).value()));
}

// The set document of the program's store file ({"setData": …, "lastUpdate": …}), when it is one the
// program would use.
data::Json storedSetData(const std::string& path)
{
    data::Json store = readJsonFile(path);
    if (!store.is_object() || !store.contains(host::setDataMember)) throw CliError(path + " holds no set data");
    data::Json document = std::move(store[host::setDataMember]);
    if (const data::Result<void> valid = data::checkSetData(document); !valid.ok()) throw CliError(path + ": " + valid.error());
    return document;
}

} // namespace

std::string readTextFile(const std::string& path) { return readBounded(path, maxDataFileBytes); }

data::Json readJsonFile(const std::string& path)
{
    data::Result<data::Json> document = data::parseJsonText(readTextFile(path));
    if (!document) throw CliError(path + " is " + document.error());
    return std::move(document).value();
}

data::SetDataPtr loadSetData(const CliArgs& args)
{
    const std::optional<std::string> dataFile = args.option("data");
    if (dataFile && args.flag("builtin")) throw CliError("--data and --builtin exclude each other");
    if (dataFile) return setDataOf(readJsonFile(*dataFile), *dataFile);
    if (args.flag("builtin")) return data::makeSetData(data::loadCompiledInSetData());
    if (const auto stored = storedSetDataFile()) {
        try {
            return setDataOf(storedSetData(utf8Of(*stored)), utf8Of(*stored));
        } catch (const CliError& error) {
            std::cerr << "qorvid-cli: the stored set data is not usable (" << error.what() << "); using the compiled-in set\n";
        }
    }
    return data::makeSetData(data::loadCompiledInSetData());
}

} // namespace qorvid::cli
