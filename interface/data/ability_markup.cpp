#include "data/ability_text.h"
#include "data/markup.h"
#include "data/text_case.h"
#include "data/text_scan.h"

namespace qorvid::data {

namespace {
// "(" and ")" with only blanks between them.
std::string removeEmptyParentheses(std::string_view text)
{
    return markup::rewrite(text, [](std::string_view in, std::size_t pos, std::string&) -> std::size_t {
        if (in[pos] != '(') return 0;
        std::size_t end = pos + 1;
        while (end < in.size() && markup::isBlank(in[end])) ++end;
        return end < in.size() && in[end] == ')' ? end + 1 - pos : 0;
    });
}
} // namespace

std::string cleanAbilityMarkup(std::string_view text) { return std::string(trimmed(cleanAbilityMarkupKeepingEdges(text))); }

std::string cleanAbilityMarkupKeepingEdges(std::string_view text)
{
    using markup::TagNames;
    // Tags are removed under the game's wider names too ("TFT16_Moonlight", "ShowIf.…"), and icon markers
    // that are neither scale markers nor parenthesised ("%i:TFTBaseAD%") go as well: no markup is shown.
    std::string out = markup::lineBreaksToNewlines(text);
    out = markup::removeTags(out, TagNames::GameNames);
    out = removeEmptyParentheses(out);
    out = markup::removeSelfClosingTags(out, TagNames::GameNames);
    out = markup::removeParenthesisedIconMarkers(out);
    out = markup::removeAnyIconMarkers(out);
    out = markup::decodeEntities(out);
    out = markup::collapseBlanks(out);
    return markup::collapseNewlines(out);
}

} // namespace qorvid::data
