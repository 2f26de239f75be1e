#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qorvid::data {

// A styling rule of description tags: the tag names it covers (matched in any case), its color and
// the statIcons key of its icon.
struct TagStyle {
    std::vector<std::string_view> names;
    std::string_view color;
    std::string_view icon;
};
const std::vector<TagStyle>& tagStyles();
// The style of a tag name, ignoring case, or null.
const TagStyle* tagStyleOf(std::string_view name);

// Stat words and the tag that colors a number standing before them; the first row that matches wins.
struct StatWordTag {
    std::vector<std::string_view> words;
    std::string_view tag;
};
const std::vector<StatWordTag>& statWordTags();

// One piece of a rendered description: plain text, a line break, or a styled span (semibold, colored,
// with the statIcons key of an inline icon or none).
enum class PieceType { Text, LineBreak, Styled };
struct DisplayPiece {
    PieceType type = PieceType::Text;
    std::string text;
    std::string color;
    std::string icon;

    bool operator==(const DisplayPiece&) const = default;
};
using DisplayPieces = std::vector<DisplayPiece>;

// "text", "lineBreak" or "styled".
std::string_view pieceTypeName(PieceType type);

// Wraps every number that stands before a stat word in that word's tag: "15 AD" becomes
// "<attackDamage>15</attackDamage> AD".
std::string autoTagStatNumbers(std::string_view text);

// Display pieces of a text with tag pairs: styled spans for the tags of tagStyles and the "scaleAD" and
// "scaleAP" families, plain text for the rest, a line break for every newline and line-break tag.
// Markup that pairs nothing (a tag left open, "<li>", entities, icon markers) is presented, never shown raw.
DisplayPieces renderTaggedText(std::string_view text);

// Plain text and line breaks of a text: line-break tags and newlines become line breaks; tags, icon
// markers and entities are presented as in renderTaggedText; placeholders are kept.
DisplayPieces renderPlainText(std::string_view text);

} // namespace qorvid::data
