#include "data/blank.h"

#include "data/text_case.h"

namespace qorvid::data {

std::size_t blankLengthAt(std::string_view text, std::size_t pos)
{
    if (pos >= text.size()) return 0;
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) return lead == ' ' || (lead >= '\t' && lead <= '\r') ? 1 : 0;
    // One character is whitespace exactly when trimming removes all of it.
    const std::string_view character = text.substr(pos, utf8SequenceLength(lead));
    return trimmed(character).empty() ? character.size() : 0;
}

} // namespace qorvid::data
