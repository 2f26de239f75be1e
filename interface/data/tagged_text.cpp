#include "data/tagged_text.h"

#include "data/markup.h"
#include "data/named_colors.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

namespace qorvid::data {

const std::vector<TagStyle>& tagStyles()
{
    static const std::vector<TagStyle> styles{
        {{"physicalDamage", "ad", "attackDamage"}, colors::orange400, "ad"},
        {{"trueDamage"}, colors::white, "ad"},
        {{"magicDamage", "ap", "abilityPower"}, colors::blue400, "ap"},
        {{"healing", "health", "maxHealth"}, colors::green400, "health"},
        {{"mana"}, colors::blue300, "mana"},
        {{"attackSpeed", "as"}, colors::yellow400, "attackSpeed"},
        {{"armor"}, colors::gray400, "armor"},
        {{"magicResist", "mr"}, colors::purple400, "magicResist"},
        {{"critChance"}, colors::red400, "critChance"},
        {{"critDamage"}, colors::red400, "critDamage"},
        {{"range"}, colors::cyan400, "range"},
    };
    return styles;
}

const TagStyle* tagStyleOf(std::string_view name)
{
    for (const TagStyle& style : tagStyles())
        for (const std::string_view styled : style.names)
            if (markup::equalsIgnoringCase(styled, name)) return &style;
    return nullptr;
}

const std::vector<StatWordTag>& statWordTags()
{
    static const std::vector<StatWordTag> tags{
        {{"Ability Power", "AP"}, "abilityPower"},
        {{"Attack Damage", "AD"}, "attackDamage"},
        {{"Physical Damage"}, "physicalDamage"},
        {{"Magic Damage"}, "magicDamage"},
        {{"True Damage"}, "trueDamage"},
        {{"Attack Speed", "AS"}, "attackSpeed"},
        {{"Critical Strike Damage", "Crit Damage"}, "critDamage"},
        {{"Critical Strike Chance", "Crit Chance"}, "critChance"},
        {{"Health", "HP"}, "health"},
        {{"Mana"}, "mana"},
        {{"Armor"}, "armor"},
        {{"Magic Resist", "MR"}, "magicResist"},
        {{"Healing"}, "healing"},
        {{"Burn"}, "trueDamage"},
        {{"Wound"}, "magicDamage"},
        {{"Shred"}, "magicDamage"},
    };
    return tags;
}

std::string_view pieceTypeName(PieceType type)
{
    switch (type) {
    case PieceType::Text: return "text";
    case PieceType::LineBreak: return "lineBreak";
    case PieceType::Styled: return "styled";
    }
    return "text";
}

namespace {

using markup::isDigit;

// The words a stat number may stand before, in the order they are tried.
constexpr std::array<std::string_view, 23> statWords{
    "Ability Power", "AP",          "Attack Damage", "AD",    "Physical Damage",        "Magic Damage",
    "True Damage",   "Attack Speed", "AS",          "Critical Strike Damage", "Crit Damage", "Critical Strike Chance",
    "Crit Chance",   "Health",       "HP",          "Mana",  "Armor",                  "Magic Resist",
    "MR",            "Healing",      "Burn",        "Wound", "Shred",
};

// The length of one whitespace character at `pos`: ASCII whitespace or a non-breaking space.
std::size_t spaceAt(std::string_view text, std::size_t pos)
{
    if (pos >= text.size()) return 0;
    if (markup::isSpace(text[pos])) return 1;
    if (text.substr(pos).starts_with("\xC2\xA0")) return 2;
    return 0;
}

std::size_t digitsAt(std::string_view text, std::size_t pos)
{
    std::size_t i = pos;
    while (i < text.size() && isDigit(text[i])) ++i;
    return i - pos;
}

// A number ("15", "10/20/30", "25%") at `pos`, its length or 0.
std::size_t statNumberAt(std::string_view text, std::size_t pos)
{
    std::size_t i = pos + digitsAt(text, pos);
    if (i == pos) return 0;
    while (i < text.size() && text[i] == '/') {
        const std::size_t digits = digitsAt(text, i + 1);
        if (digits == 0) break;
        i += 1 + digits;
    }
    if (i < text.size() && text[i] == '%') ++i;
    return i - pos;
}

std::string_view tagOfWords(std::string_view words)
{
    for (const StatWordTag& row : statWordTags())
        for (const std::string_view word : row.words)
            if (markup::equalsIgnoringCase(word, words)) return row.tag;
    return {};
}

// The pieces of plain text: what no pair claimed, with its leftover markup presented. Icon markers and
// entities are resolved, and unpaired tags (an outer pair split by a line break, a stray closing tag)
// are removed; each newline becomes a line break.
void appendPlain(DisplayPieces& pieces, std::string_view text)
{
    std::string plain = markup::removeTags(text, markup::TagNames::GameNames);
    plain = markup::removeSelfClosingTags(plain, markup::TagNames::GameNames);
    plain = markup::removeParenthesisedIconMarkers(plain);
    plain = markup::removeAnyIconMarkers(plain);
    plain = markup::collapseBlanks(markup::decodeEntities(plain));
    std::size_t start = 0;
    for (std::size_t i = 0; i <= plain.size(); ++i) {
        if (i < plain.size() && plain[i] != '\n') continue;
        if (i > start) pieces.push_back({PieceType::Text, plain.substr(start, i - start), {}, {}});
        if (i < plain.size()) pieces.push_back({PieceType::LineBreak, {}, {}, {}});
        start = i + 1;
    }
}

// Content shown in one style: any markup inside it is presented as plain text.
std::string styledContent(std::string_view content)
{
    DisplayPieces inner;
    appendPlain(inner, content);
    std::string text;
    for (const DisplayPiece& piece : inner) text += piece.text;
    return text;
}

// "<li>" items begin a new line with a bullet; "</li>" ends nothing visible.
std::string listItemsToLines(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        if (markup::startsWithIgnoringCase(rest, "<li>")) {
            out += "\n\xE2\x80\xA2 ";
            i += 4;
        } else if (markup::startsWithIgnoringCase(rest, "</li>")) {
            i += 5;
        } else {
            out += text[i++];
        }
    }
    return out;
}

struct Pair {
    std::size_t begin = 0;
    std::size_t contentBegin = 0;
    std::size_t contentEnd = 0;
    std::size_t end = 0;
    std::string_view name;
};

// Tag pairs of a description: "<name>" and "</name>" with exactly the same name of letters, digits
// and underscores, and a content on one line, the shortest possible. Pairs do not nest.
class PairScanner {
public:
    explicit PairScanner(std::string_view text) : text_(text) {}

    std::optional<Pair> next(std::size_t from)
    {
        for (std::size_t i = text_.find('<', from); i != std::string_view::npos; i = text_.find('<', i + 1)) {
            std::size_t j = i + 1;
            while (j < text_.size() && markup::isWordChar(text_[j])) ++j;
            if (j == i + 1 || j >= text_.size() || text_[j] != '>') continue;
            const std::string_view name = text_.substr(i + 1, j - i - 1);
            std::size_t lineEnd = text_.find('\n', j);
            if (lineEnd == std::string_view::npos) lineEnd = text_.size();
            if (const auto failed = unclosedUntil_.find(name); failed != unclosedUntil_.end() && failed->second == lineEnd)
                continue;
            const std::string closing = "</" + std::string(name) + ">";
            const std::size_t close = text_.substr(0, lineEnd).find(closing, j + 1);
            if (close == std::string_view::npos) {
                unclosedUntil_[name] = lineEnd;
                continue;
            }
            return Pair{i, j + 1, close, close + closing.size(), name};
        }
        return std::nullopt;
    }

private:
    std::string_view text_;
    // A name with no closing tag before a line's end has none for any later opening on that line.
    std::unordered_map<std::string_view, std::size_t> unclosedUntil_;
};

constexpr int maxNesting = 16;

void appendTagged(DisplayPieces& pieces, std::string_view text, int depth)
{
    PairScanner scanner(text);
    std::size_t last = 0;
    while (const auto pair = scanner.next(last)) {
        appendPlain(pieces, text.substr(last, pair->begin - last));
        const std::string_view content = text.substr(pair->contentBegin, pair->contentEnd - pair->contentBegin);
        std::string lowerName(pair->name);
        for (char& c : lowerName)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        const TagStyle* style = tagStyleOf(pair->name);
        std::string_view icon;
        if (!style && lowerName.starts_with("scale")) {
            const std::string_view stat = std::string_view(lowerName).substr(5, 2);
            if (stat == "ad" || stat == "ap") {
                style = tagStyleOf(stat);
                icon = style->icon;
            }
        }
        if (style) {
            if (std::string shown = styledContent(content); !shown.empty())
                pieces.push_back({PieceType::Styled, std::move(shown), std::string(style->color), std::string(icon)});
        } else if (depth < maxNesting) {
            // A plain pair shows its content, whose own pairs keep their styles.
            appendTagged(pieces, content, depth + 1);
        } else {
            appendPlain(pieces, content);
        }
        last = pair->end;
    }
    appendPlain(pieces, text.substr(last));
}

bool isBlankText(const DisplayPiece& piece)
{
    return piece.type == PieceType::Text && piece.text.find_first_not_of(' ') == std::string::npos;
}

// Tidies the pieces for display: no blanks at the start or end of a line, at most one empty line in a
// row, and no line breaks before the first or after the last words.
DisplayPieces tidied(DisplayPieces pieces)
{
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        DisplayPiece& piece = pieces[i];
        if (piece.type != PieceType::Text) continue;
        const bool lineStart = i == 0 || pieces[i - 1].type == PieceType::LineBreak;
        const bool lineEnd = i + 1 == pieces.size() || pieces[i + 1].type == PieceType::LineBreak;
        if (lineStart) piece.text.erase(0, std::min(piece.text.find_first_not_of(' '), piece.text.size()));
        if (lineEnd) piece.text.erase(piece.text.find_last_not_of(' ') + 1);
    }
    DisplayPieces out;
    out.reserve(pieces.size());
    std::size_t breaksInRow = 0;
    for (DisplayPiece& piece : pieces) {
        if (piece.type == PieceType::Text && piece.text.empty()) continue;
        if (piece.type == PieceType::LineBreak) {
            if (out.empty() || ++breaksInRow > 2) continue;
        } else {
            breaksInRow = 0;
        }
        out.push_back(std::move(piece));
    }
    while (!out.empty() && (out.back().type == PieceType::LineBreak || isBlankText(out.back()))) out.pop_back();
    return out;
}

} // namespace

std::string autoTagStatNumbers(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (!isDigit(text[i])) {
            out += text[i++];
            continue;
        }
        const std::size_t numberLength = statNumberAt(text, i);
        std::size_t j = i + numberLength;
        const bool space = spaceAt(text, j) > 0;
        while (spaceAt(text, j) > 0) j += spaceAt(text, j);
        std::string_view words;
        if (space) {
            for (const std::string_view word : statWords) {
                if (markup::startsWithIgnoringCase(text.substr(j), word)) {
                    words = text.substr(j, word.size());
                    break;
                }
            }
        }
        const std::string_view tag = words.empty() ? std::string_view() : tagOfWords(words);
        if (tag.empty()) {
            // No start inside the same run of digits can do better: copy the whole run.
            const std::size_t run = digitsAt(text, i);
            out.append(text.substr(i, run));
            i += run;
            continue;
        }
        out += '<';
        out += tag;
        out += '>';
        out.append(text.substr(i, numberLength));
        out += "</";
        out += tag;
        out += "> ";
        out.append(words);
        i = j + words.size();
    }
    return out;
}

DisplayPieces renderTaggedText(std::string_view text)
{
    if (text.empty()) return {};
    DisplayPieces pieces;
    appendTagged(pieces, listItemsToLines(markup::lineBreaksToNewlines(text)), 0);
    return tidied(std::move(pieces));
}

DisplayPieces renderPlainText(std::string_view text)
{
    if (text.empty()) return {};
    DisplayPieces pieces;
    appendPlain(pieces, listItemsToLines(markup::lineBreaksToNewlines(text)));
    return tidied(std::move(pieces));
}

} // namespace qorvid::data
