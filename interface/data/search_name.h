#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qorvid::data {

// The forms of a lower-case name the forgiving matches read, built once per record.
struct SearchName {
    // The name without blanks and punctuation: "b.f. sword" is "bfsword", "kog'maw" is "kogmaw".
    std::string compact;
    // Where each word begins in `compact`; words are split at blanks and hyphens ("t-hex" is "t", "hex").
    std::vector<std::uint32_t> wordStarts;
    // The first letter of every word when there are two or more: "infinity edge" is "ie".
    std::string initials;
    // What players write for it ("j4", "qss"), lower-case.
    std::vector<std::string> shortNames;

    std::size_t wordCount() const { return wordStarts.size(); }
    std::string_view word(std::size_t index) const;
};

// Letters and digits are kept (any byte of a multi-byte UTF-8 character counts as a letter); everything
// else is dropped.
std::string compactText(std::string_view lowerText);

// The forms of `lowerName`; the short names are left for the caller, who knows the record.
SearchName searchNameOf(std::string_view lowerName);

} // namespace qorvid::data
