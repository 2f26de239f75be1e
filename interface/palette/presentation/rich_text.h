#pragma once

#include "data/ability_text.h"
#include "data/tagged_text.h"

#include <QString>

#include <vector>

// Rendered text as the rich text a QML Text lays out inline: amounts in their colors, stat icons as
// inline images of the asset table, newlines as line breaks. Every text is escaped.
namespace qorvid::palette {

// Ability segments: damage, heal and bonus amounts in medium weight and their colors; scaling
// indicators as 16-pixel stat icons at 85% opacity with a small margin on both sides.
QString abilityRichText(const std::vector<data::TextSegment>& segments);

// Description pieces: styled spans in semibold and their colors, after their 12-pixel icon when
// they have one; line breaks.
QString descriptionRichText(const data::DisplayPieces& pieces);

} // namespace qorvid::palette
