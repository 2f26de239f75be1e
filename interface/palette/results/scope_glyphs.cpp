#include "palette/results/scope_glyphs.h"

#include "data/named_colors.h"
#include "state/search_scope.h"

#include <array>
#include <utility>

namespace qorvid::palette {

ScopeGlyph scopeGlyph(std::string_view scope)
{
    namespace s = state::scope;
    static constexpr std::array<std::pair<std::string_view, ScopeGlyph>, 8> glyphs{{
        {s::champions, {"User", colors::green400}},
        {s::items, {"Package", colors::orange400}},
        {s::artifacts, {"Package", colors::orange400}},
        {s::traits, {"Hexagon", colors::cyan400}},
        {s::augments, {"Zap", colors::yellow400}},
        {s::comps, {"Layers", colors::purple400}},
        {s::gameInfo, {"Grid3x3", colors::blue400}},
        {s::resources, {"ExternalLink", colors::teal400}},
    }};
    for (const auto& [name, glyph] : glyphs)
        if (name == scope) return glyph;
    return {"Search", colors::slate400};
}

} // namespace qorvid::palette
