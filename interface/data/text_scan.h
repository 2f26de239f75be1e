#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The scan-and-copy walk every markup rewrite shares: the text is read once, left to right; at each
// position a rule may write a replacement and consume some characters, and wherever it consumes none
// the character is copied unchanged.
namespace qorvid::data::markup {

// `rule(text, pos, out)` appends its replacement for what starts at `pos` to `out` and returns how many
// characters it consumed; 0 copies text[pos] and moves on by one.
template <typename Rule>
std::string rewrite(std::string_view text, Rule rule)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        if (const std::size_t consumed = rule(text, pos, out)) pos += consumed;
        else out += text[pos++];
    }
    return out;
}

} // namespace qorvid::data::markup
