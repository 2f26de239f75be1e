#pragma once

#include <string>
#include <string_view>

namespace qorvid::data {

// The code point that starts at `pos`, moving `pos` past it; invalidUtf8 (and one byte on) for a
// malformed sequence.
inline constexpr char32_t invalidUtf8 = 0xFFFFFFFF;
char32_t decodeUtf8(std::string_view text, std::size_t& pos);

// Appends `codePoint` to `out` in UTF-8.
void appendUtf8(std::string& out, char32_t codePoint);

} // namespace qorvid::data
