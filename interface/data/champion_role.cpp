#include "data/champion_role.h"

#include <cctype>

namespace qorvid::data {

namespace {

bool isUpper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }

} // namespace

std::string roleLabel(std::string_view role)
{
    std::string label;
    std::string_view rest = role;
    if (rest.starts_with("AD") || rest.starts_with("AP")) {
        label = rest.substr(0, 2);
        rest.remove_prefix(2);
    } else if (rest.size() > 1 && rest.front() == 'H' && isUpper(rest[1])) {
        label = "Hybrid";
        rest.remove_prefix(1);
    }
    // The rest is words in camel case, each starting with a capital.
    for (const char c : rest) {
        if (isUpper(c) && !label.empty()) label += ' ';
        label += c;
    }
    return label;
}

} // namespace qorvid::data
