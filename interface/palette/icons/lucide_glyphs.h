#pragma once

#include <string_view>

namespace qorvid::palette {

// The code point of the Lucide glyph for an icon key of the icon set (icon_set.txt), or 0 for a key the
// set lacks. Keys are the system's PascalCase names ("BarChart2", "ExternalLink", "Grid3x3") or
// Lucide's kebab-case names ("bar-chart-2"); both are compared without dashes and case. The brand names the font lacks
// ("Twitter", "Youtube") map to close glyphs.
char32_t lucideCodePoint(std::string_view iconKey);

} // namespace qorvid::palette
