#include "data/prettify_name.h"

#include "data/record.h"
#include "data/text_case.h"

#include <algorithm>

namespace qorvid::data {

namespace {

bool isLower(char c) { return c >= 'a' && c <= 'z'; }
bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }

// Drops the game's prefixes: "TFT", optional digits, "_", then an optional "Item_" ("TFT5_Item_",
// "TFT16_"); then a leading "augment_". Both are case-sensitive.
std::string_view withoutGamePrefix(std::string_view identifier)
{
    if (identifier.starts_with("TFT")) {
        std::size_t pos = 3;
        while (pos < identifier.size() && identifier[pos] >= '0' && identifier[pos] <= '9') ++pos;
        if (pos < identifier.size() && identifier[pos] == '_') {
            identifier.remove_prefix(pos + 1);
            if (identifier.starts_with("Item_")) identifier.remove_prefix(5);
        }
    }
    if (identifier.starts_with("augment_")) identifier.remove_prefix(8);
    return identifier;
}

// Underscores become blanks and a blank goes between a lower-case letter and a capital after it.
std::string spacedWords(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i] == '_' ? ' ' : text[i];
        if (i + 1 < text.size() && isLower(text[i]) && isUpper(text[i + 1])) out += ' ';
    }
    return out;
}

// Every word (split at single blanks, so empty words survive) gets a capital and lower case after it.
std::string titleCased(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, end - start);
        if (!word.empty()) {
            const std::size_t first = std::min(utf8SequenceLength(static_cast<unsigned char>(word[0])), word.size());
            out += capitalized(word.substr(0, first));
            out += toLower(word.substr(first));
        }
        if (end == text.size()) break;
        out += ' ';
        start = end + 1;
    }
    return out;
}

} // namespace

std::string prettifyName(std::string_view identifier)
{
    return titleCased(spacedWords(withoutGamePrefix(identifier)));
}

} // namespace qorvid::data
