#include "data/text_case.h"
#include "data/utf8_code_points.h"

#include <array>
#include <cstdint>

namespace qorvid::data {
namespace {

// Decodes one code point at `pos`; returns 0xFFFFFFFF and advances one byte on malformed input.
char32_t decode(std::string_view text, std::size_t& pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    const std::size_t length = utf8SequenceLength(lead);
    if (length == 1 || pos + length > text.size()) {
        ++pos;
        return lead < 0x80 ? lead : 0xFFFFFFFF;
    }
    char32_t cp = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFFFFFF;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    pos += length;
    return cp;
}

void encode(char32_t cp, std::string& out)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char32_t lowerCodePoint(char32_t cp)
{
    if ((cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)) return cp + 0x20;          // Latin-1
    if (cp >= 0x100 && cp <= 0x17F) {                                        // Latin Extended-A
        if (cp == 0x130) return 'i';
        if (cp == 0x178) return 0xFF;
        const bool evenUpper = (cp < 0x138) || (cp >= 0x14A && cp < 0x178);
        if (evenUpper) return (cp % 2 == 0) ? cp + 1 : cp;
        if (cp >= 0x139 && cp <= 0x148) return (cp % 2 == 1) ? cp + 1 : cp;
        if (cp >= 0x179 && cp <= 0x17E) return (cp % 2 == 1) ? cp + 1 : cp;
        return cp;
    }
    if (cp >= 0x391 && cp <= 0x3AB && cp != 0x3A2) return cp + 0x20;        // Greek
    if (cp >= 0x410 && cp <= 0x42F) return cp + 0x20;                        // Cyrillic
    if (cp >= 0x400 && cp <= 0x40F) return cp + 0x50;
    return cp;
}

bool isWhitespace(char32_t cp)
{
    switch (cp) {
    case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20:
    case 0xA0: case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000: case 0xFEFF:
        return true;
    default:
        return cp >= 0x2000 && cp <= 0x200A;
    }
}

} // namespace

char32_t decodeUtf8(std::string_view text, std::size_t& pos) { return decode(text, pos); }

void appendUtf8(std::string& out, char32_t codePoint) { encode(codePoint, out); }

std::string toLower(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto byte = static_cast<unsigned char>(text[pos]);
        if (byte < 0x80) {
            out += (byte >= 'A' && byte <= 'Z') ? static_cast<char>(byte + 32) : static_cast<char>(byte);
            ++pos;
            continue;
        }
        const std::size_t start = pos;
        const char32_t cp = decode(text, pos);
        if (cp == 0xFFFFFFFF)
            out.append(text.substr(start, pos - start));
        else
            encode(lowerCodePoint(cp), out);
    }
    return out;
}

std::string_view trimmed(std::string_view text)
{
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t next = begin;
        if (!isWhitespace(decode(text, next))) break;
        begin = next;
    }
    std::size_t end = text.size();
    while (end > begin) {
        std::size_t start = end - 1;
        while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        std::size_t probe = start;
        if (!isWhitespace(decode(text, probe))) break;
        end = start;
    }
    return text.substr(begin, end - begin);
}

} // namespace qorvid::data
