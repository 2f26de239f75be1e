#include "qorvid-cli/process_io.h"

#include "qorvid-cli/cli_error.h"

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <memory>
#endif

namespace qorvid::cli {

#ifdef _WIN32

namespace {
std::string utf8(const wchar_t* text)
{
    const int bytes = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) throw CliError("an argument is not valid UTF-8 text");
    std::string out(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, out.data(), bytes, nullptr, nullptr);
    out.pop_back(); // the terminating zero
    return out;
}
} // namespace

std::vector<std::string> commandLineArguments(int, char**)
{
    int count = 0;
    const std::unique_ptr<LPWSTR, decltype(&LocalFree)> words(CommandLineToArgvW(GetCommandLineW(), &count),
                                                              &LocalFree);
    if (!words) throw CliError("the command line cannot be read");
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) arguments.push_back(utf8(words.get()[i]));
    return arguments;
}

void useUnchangedStandardStreams()
{
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
}

#else

std::vector<std::string> commandLineArguments(int argc, char** argv)
{
    return std::vector<std::string>(argv + 1, argv + argc);
}

void useUnchangedStandardStreams() {}

#endif

} // namespace qorvid::cli
