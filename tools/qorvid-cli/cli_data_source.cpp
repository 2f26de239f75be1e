#include "qorvid-cli/cli_data_source.h"

#include "commands/stored_set_data.h"
#include "data/application_identifier.h"

#include <cstdlib>
#include <string>

namespace qorvid::cli {

namespace {

std::optional<std::string> environment(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

} // namespace

std::optional<std::filesystem::path> programDataDirectory()
{
    if (const auto chosen = environment("QORVID_DATA_DIR")) return std::filesystem::path(*chosen);
#ifdef _WIN32
    const auto base = environment("APPDATA");
    if (!base) return std::nullopt;
    return std::filesystem::path(*base) / data::applicationIdentifier;
#else
    if (const auto base = environment("XDG_DATA_HOME"); base && std::filesystem::path(*base).is_absolute())
        return std::filesystem::path(*base) / data::applicationIdentifier;
    const auto home = environment("HOME");
    if (!home) return std::nullopt;
    return std::filesystem::path(*home) / ".local" / "share" / data::applicationIdentifier;
#endif
}

std::optional<std::filesystem::path> storedSetDataFile()
{
    const auto directory = programDataDirectory();
    if (!directory) return std::nullopt;
    std::filesystem::path file = *directory / host::setDataStoreFile;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return std::nullopt;
    return file;
}

} // namespace qorvid::cli
