#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qorvid::cli {

// The arguments after the program's name, as UTF-8 text on every system. On Windows they are read from
// the wide command line, never through the ANSI code page; a name that cannot be UTF-8 raises a CliError.
std::vector<std::string> commandLineArguments(int argc, char** argv);

// Standard output and error write their bytes unchanged on every system (Windows would otherwise turn
// "\n" into "\r\n"), and a Windows console shows them as UTF-8.
void useUnchangedStandardStreams();

// A file name given as UTF-8 text (never read in the ANSI code page of Windows).
inline std::filesystem::path pathFromUtf8(std::string_view name)
{
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

// A file name as UTF-8 text, for messages and for pathFromUtf8 (path::string() is the ANSI code page on
// Windows).
inline std::string utf8Of(const std::filesystem::path& file)
{
    const std::u8string name = file.u8string();
    return std::string(name.begin(), name.end());
}

} // namespace qorvid::cli
