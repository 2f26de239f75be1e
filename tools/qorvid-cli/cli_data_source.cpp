#include "qorvid-cli/cli_data_source.h"

#include "commands/stored_set_data.h"
#include "data/application_identifier.h"

#include <cstdlib>
#include <string>

namespace qorvid::cli {

namespace {

// An environment variable naming a folder. Windows reads it wide: a user name outside the ANSI code page
// still gives the right folder.
std::optional<std::filesystem::path> environment(const char* name)
{
#ifdef _WIN32
    const std::wstring wideName(name, name + std::char_traits<char>::length(name));
    const wchar_t* value = _wgetenv(wideName.c_str());
#else
    const char* value = std::getenv(name);
#endif
    if (!value || !*value) return std::nullopt;
    return std::filesystem::path(value);
}

} // namespace

std::optional<std::filesystem::path> programDataDirectory()
{
    if (const auto chosen = environment("QORVID_DATA_DIR")) return *chosen;
#ifdef _WIN32
    const auto base = environment("APPDATA");
    if (!base) return std::nullopt;
    return *base / data::applicationIdentifier;
#else
    if (const auto base = environment("XDG_DATA_HOME"); base && base->is_absolute())
        return *base / data::applicationIdentifier;
    const auto home = environment("HOME");
    if (!home) return std::nullopt;
    return *home / ".local" / "share" / data::applicationIdentifier;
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
