#include "data/ability_text.h"
#include "data/markup.h"
#include "data/text_case.h"

namespace qorvid::data {

namespace {
// "(" and ")" with only blanks between them.
std::string removeEmptyParentheses(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '(') {
            std::size_t j = i + 1;
            while (j < text.size() && markup::isBlank(text[j])) ++j;
            if (j < text.size() && text[j] == ')') {
                i = j + 1;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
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
