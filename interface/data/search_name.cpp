#include "data/search_name.h"

#include "data/text_case.h"

namespace qorvid::data {

namespace {
bool isWordCharacter(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') || byte >= 0x80;
}
bool isWordBreak(char c) { return c == ' ' || c == '-' || c == '\t'; }
} // namespace

std::string_view SearchName::word(std::size_t index) const
{
    const std::size_t begin = wordStarts[index];
    const std::size_t end = index + 1 < wordStarts.size() ? wordStarts[index + 1] : compact.size();
    return std::string_view(compact).substr(begin, end - begin);
}

std::string compactText(std::string_view lowerText)
{
    std::string compact;
    compact.reserve(lowerText.size());
    for (const char c : lowerText)
        if (isWordCharacter(c)) compact += c;
    return compact;
}

SearchName searchNameOf(std::string_view lowerName)
{
    SearchName forms;
    forms.compact.reserve(lowerName.size());
    bool atWordStart = true;
    for (const char c : lowerName) {
        if (isWordBreak(c)) {
            atWordStart = true;
            continue;
        }
        if (!isWordCharacter(c)) continue; // "b.f." stays one word, "&" is none
        if (atWordStart) {
            forms.wordStarts.push_back(static_cast<std::uint32_t>(forms.compact.size()));
            atWordStart = false;
        }
        forms.compact += c;
    }
    if (forms.wordStarts.size() >= 2)
        for (std::size_t i = 0; i < forms.wordCount(); ++i) {
            const std::string_view word = forms.word(i);
            forms.initials += word.substr(0, utf8SequenceLength(static_cast<unsigned char>(word.front())));
        }
    return forms;
}

} // namespace qorvid::data
