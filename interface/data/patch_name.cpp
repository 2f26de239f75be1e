#include "data/patch_name.h"

namespace qorvid::data {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the digits at the start of `text`.
std::size_t leadingDigits(std::string_view text)
{
    std::size_t count = 0;
    while (count < text.size() && isDigit(text[count])) ++count;
    return count;
}

} // namespace

std::string patchName(std::string_view version)
{
    const std::size_t major = leadingDigits(version);
    if (major > 0 && major < version.size() && version[major] == '.') {
        const std::size_t minor = leadingDigits(version.substr(major + 1));
        if (minor > 0) return "Patch " + std::string(version.substr(0, major + 1 + minor));
    }
    return "Patch " + std::string(version);
}

} // namespace qorvid::data
