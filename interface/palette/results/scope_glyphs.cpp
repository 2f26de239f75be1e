#include "palette/results/scope_glyphs.h"

#include "state/search_scope.h"

#include <array>
#include <utility>

namespace qorvid::palette {

ScopeGlyph scopeGlyph(std::string_view scope)
{
    namespace s = state::scope;
    static constexpr std::array<std::pair<std::string_view, ScopeGlyph>, 8> glyphs{{
        {s::champions, {"User", "#05df72"}},
        {s::items, {"Package", "#ff8904"}},
        {s::artifacts, {"Package", "#ff8904"}},
        {s::traits, {"Hexagon", "#00d3f2"}},
        {s::augments, {"Zap", "#fdc700"}},
        {s::comps, {"Layers", "#c27aff"}},
        {s::gameInfo, {"Grid3x3", "#51a2ff"}},
        {s::resources, {"ExternalLink", "#00d5be"}},
    }};
    for (const auto& [name, glyph] : glyphs)
        if (name == scope) return glyph;
    return {"Search", "#90a1b9"};
}

} // namespace qorvid::palette
