#pragma once

#include <string_view>

namespace qorvid::palette {

// The glyph a scope suggestion row shows for its scope: an icon key and its color.
struct ScopeGlyph {
    std::string_view icon;
    std::string_view color;
};

ScopeGlyph scopeGlyph(std::string_view scope);

} // namespace qorvid::palette
