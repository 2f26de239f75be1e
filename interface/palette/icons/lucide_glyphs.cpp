/*
 * Finds an icon's code point by reducing its key to a bare lower-case form, swapping in a
 * substitute for the brand names, and searching a table by halves.
 */
#include "palette/icons/lucide_glyphs.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

namespace qorvid::palette {

namespace {

struct Glyph {
    std::string_view key; // the Lucide name without dashes
    char32_t codePoint;
};

// The included rows must be sorted by key in byte order, or the binary search can miss a key that
// is present.
constexpr Glyph glyphs[] = {
#include "palette/icons/lucide_glyph_table.inc"
};

// Brand icons that Lucide no longer draws, and the glyph that stands in for each.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> substitutes{{
    {"twitter", "bird"},
    {"youtube", "squareplay"},
}};

// "BarChart2" and "bar-chart-2" both become "barchart2". Substitution comes last, so "Twitter" is
// first lowered to "twitter" and then gives "bird". Only A to Z are lowered; other bytes pass
// unchanged.
std::string lookupKey(std::string_view iconKey)
{
    std::string key;
    key.reserve(iconKey.size());
    for (const char c : iconKey) {
        if (c == '-' || c == '_' || c == ' ') continue;
        key.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    for (const auto& [brand, substitute] : substitutes)
        if (key == brand) return std::string(substitute);
    return key;
}

} // namespace

char32_t lucideCodePoint(std::string_view iconKey)
{
    const std::string key = lookupKey(iconKey);
    const auto found = std::lower_bound(std::begin(glyphs), std::end(glyphs), key,
                                        [](const Glyph& glyph, const std::string& k) { return glyph.key < k; });
    // For a key not in the table the search stops at the next larger one or at the end, so both
    // are checked.
    return found != std::end(glyphs) && found->key == key ? found->codePoint : 0;
}

} // namespace qorvid::palette
