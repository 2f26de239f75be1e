#include "data/description_text.h"

#include "data/formula_placeholders.h"
#include "data/markup.h"
#include "data/text_case.h"

namespace qorvid::data {

std::string cleanDescriptionMarkup(std::string_view text)
{
    using markup::TagNames;
    // Tags go under the game's wider names too ("TFT16_…"), so none reaches the player.
    std::string out = markup::lineBreaksToNewlines(text);
    out = markup::removeTags(out, TagNames::GameNames);
    out = markup::removeSelfClosingTags(out, TagNames::GameNames);
    out = markup::removeParenthesisedIconMarkers(out);
    out = markup::decodeEntities(out);
    out = markup::collapseBlanks(out);
    return std::string(trimmed(out));
}

DisplayPieces renderItemDescription(std::string_view text, const Json* effects)
{
    std::string filled = evaluateFormulaPlaceholders(text, effects);
    if (filled.find('<') == std::string::npos) filled = autoTagStatNumbers(filled);
    return renderTaggedText(filled);
}

DisplayPieces renderAugmentDescription(std::string_view text, const Json* effects)
{
    const bool hasEffects = effects && !effects->is_null();
    return renderPlainText(hasEffects ? evaluateFormulaPlaceholders(text, effects, 3) : std::string(text));
}

} // namespace qorvid::data
