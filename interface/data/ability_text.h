#pragma once

#include "data/json.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qorvid::data {

enum class SegmentType { Text, Damage, Heal, Bonus, ScalingIndicator };

// One piece of a rendered ability text. Which members are set depends on the type:
// text: `text`; damage: `text` (the amount) and `damageType` ("magic", "physical", "true");
// heal and bonus: `text` and `scaleStat` (empty when the amount scales with nothing);
// scalingIndicator: `stat`. Stats are "ap", "ad", "attackspeed", "armor", "mr", "health" or "mana".
struct TextSegment {
    SegmentType type = SegmentType::Text;
    std::string text;
    std::string damageType;
    std::string scaleStat;
    std::string stat;

    bool operator==(const TextSegment&) const = default;
};

// "text", "damage", "heal", "bonus" or "scalingIndicator".
std::string_view segmentTypeName(SegmentType type);

// Turns an ability text in the game's markup into colored pieces. `variables` is the champion's
// AbilityVariables map (variable name to per-star list); null (or a JSON null) selects the rendering
// without variables, where every placeholder and scale marker disappears. An empty text gives no segment.
std::vector<TextSegment> tokenizeAbilityText(std::string_view text, const Json* variables);

// Plain text of a piece of ability markup: line-break tags become newlines; tags, empty parentheses,
// icon markers and entities go; blanks and blank lines collapse; the result is trimmed.
std::string cleanAbilityMarkup(std::string_view text);
// The same before trimming: the blanks and newlines at its edges are kept.
std::string cleanAbilityMarkupKeepingEdges(std::string_view text);

} // namespace qorvid::data
