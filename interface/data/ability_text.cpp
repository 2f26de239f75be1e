#include "data/ability_text.h"

#include "data/ability_substitution.h"
#include "data/markup.h"
#include "data/text_case.h"

#include <algorithm>
#include <array>
#include <bitset>

namespace qorvid::data {

namespace {

using markup::equalsIgnoringCase;

// The tag pairs that carry amounts, scale markers or headings, matched in any case.
constexpr std::array<std::string_view, 10> pairNames{
    "magicDamage", "physicalDamage", "trueDamage", "scaleHealth", "scaleAD",
    "scaleAP",     "scaleMana",      "TFTBonus",   "spellPassive", "spellActive",
};

struct TagPair {
    std::size_t begin = 0;         // the opening "<"
    std::size_t contentBegin = 0;
    std::size_t contentEnd = 0;    // the closing "</"
    std::size_t end = 0;           // after the closing ">"
    std::string_view name;         // as written in the opening tag
};

std::size_t findIgnoringCase(std::string_view text, std::string_view needle, std::size_t from)
{
    if (needle.empty() || needle.size() > text.size()) return std::string_view::npos;
    for (std::size_t i = from; i + needle.size() <= text.size(); ++i)
        if (equalsIgnoringCase(text.substr(i, needle.size()), needle)) return i;
    return std::string_view::npos;
}

// Finds tag pairs left to right, the shortest content for each. A name whose closing tag is missing
// after some position is missing after every later one, so it is not searched for again.
class PairScanner {
public:
    explicit PairScanner(std::string_view text) : text_(text) {}

    std::optional<TagPair> next(std::size_t from)
    {
        for (std::size_t i = text_.find('<', from); i != std::string_view::npos; i = text_.find('<', i + 1)) {
            const auto tag = markup::tagAt(text_, i, markup::TagNames::Letters);
            if (!tag || tag->closing || tag->selfClosing) continue;
            const std::size_t index = pairIndex(tag->name);
            if (index == pairNames.size() || unclosed_.test(index)) continue;
            const std::string closing = "</" + std::string(tag->name) + ">";
            const std::size_t close = findIgnoringCase(text_, closing, i + tag->length);
            if (close == std::string_view::npos) {
                unclosed_.set(index);
                continue;
            }
            return TagPair{i, i + tag->length, close, close + closing.size(), tag->name};
        }
        return std::nullopt;
    }

private:
    static std::size_t pairIndex(std::string_view name)
    {
        for (std::size_t i = 0; i < pairNames.size(); ++i)
            if (equalsIgnoringCase(pairNames[i], name)) return i;
        return pairNames.size();
    }

    std::string_view text_;
    std::bitset<pairNames.size()> unclosed_;
};

TextSegment textSegment(std::string text) { return {SegmentType::Text, std::move(text), {}, {}, {}}; }
TextSegment indicator(std::string stat) { return {SegmentType::ScalingIndicator, {}, {}, {}, std::move(stat)}; }

// Appends cleaned text, turning the scale markers in it into indicators.
void appendText(std::vector<TextSegment>& segments, std::string_view text)
{
    for (ability::MarkedPiece& piece : ability::splitAtMarkers(text))
        segments.push_back(piece.isStat ? indicator(std::move(piece.text)) : textSegment(std::move(piece.text)));
}

// What separates a piece from its neighbor: the newlines at its edge (a paragraph break survives the
// cut at a tag pair), else one blank when the edge is whitespace, else nothing.
std::string edgeSeparator(std::string_view edge)
{
    const auto newlines = static_cast<std::size_t>(std::count(edge.begin(), edge.end(), '\n'));
    if (newlines > 0) return std::string(std::min<std::size_t>(newlines, 2), '\n');
    return edge.empty() ? std::string() : std::string(" ");
}

// Appends the text before a pair (`beforePair`) or after the last one. Its edges become separators: a
// leading one only after earlier segments, a trailing one only before a pair.
void appendRawPiece(std::vector<TextSegment>& segments, std::string_view raw, bool beforePair)
{
    const std::string cleaned = cleanAbilityMarkupKeepingEdges(raw);
    const std::string_view core = trimmed(cleaned);
    const std::size_t coreBegin = core.empty() ? cleaned.size() : static_cast<std::size_t>(core.data() - cleaned.data());
    const std::string_view leading = std::string_view(cleaned).substr(0, coreBegin);
    const std::string_view trailing = std::string_view(cleaned).substr(coreBegin + core.size());
    std::string text;
    if (!segments.empty()) text += edgeSeparator(leading);
    if (core.empty()) {
        // Only whitespace between two pairs: keep them apart.
        if (beforePair && !text.empty()) appendText(segments, text);
        return;
    }
    text += core;
    if (beforePair) text += edgeSeparator(trailing);
    appendText(segments, text);
}

std::string lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool isAmountChar(char c) { return markup::isDigit(c) || c == '/' || c == '.' || c == '%'; }

// Whether the content is an amount of several parts ("475%{AD} + 40/60/100{AP}"): a piece after a
// marker goes on with "+".
bool hasSeveralParts(const std::vector<ability::MarkedPiece>& pieces)
{
    for (std::size_t i = 1; i < pieces.size(); ++i)
        if (!pieces[i].isStat && pieces[i - 1].isStat && trimmed(pieces[i].text).starts_with("+")) return true;
    return false;
}

// An amount of several parts: each part's amount, then its stat's icon, the parts joined by " + ". A heal
// or bonus part takes the stat of the icon right after it.
void appendParts(std::vector<TextSegment>& segments, const TextSegment& kind, const std::vector<ability::MarkedPiece>& pieces)
{
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const ability::MarkedPiece& piece = pieces[i];
        if (piece.isStat) {
            segments.push_back(indicator(piece.text));
            continue;
        }
        std::string_view text = trimmed(piece.text);
        if (text.starts_with("+")) {
            segments.push_back(textSegment(" + "));
            text = trimmed(text.substr(1));
        }
        std::size_t amountLength = 0;
        while (amountLength < text.size() && isAmountChar(text[amountLength])) ++amountLength;
        if (amountLength > 0) {
            TextSegment amount = kind;
            amount.text = std::string(text.substr(0, amountLength));
            if (kind.type != SegmentType::Damage && i + 1 < pieces.size() && pieces[i + 1].isStat) amount.scaleStat = pieces[i + 1].text;
            segments.push_back(std::move(amount));
        }
        const std::string_view rest = trimmed(text.substr(amountLength));
        if (rest.empty() || rest == "()" || rest == "%") continue;
        std::string restText(1, ' ');
        restText.append(rest);
        segments.push_back(textSegment(std::move(restText)));
    }
}

void appendPair(std::vector<TextSegment>& segments, std::string_view name, std::string_view content)
{
    const std::string cleaned = cleanAbilityMarkup(content);
    const std::vector<std::string> stats = ability::markerStats(cleaned);
    const std::string valueText(trimmed(ability::withoutMarkers(cleaned)));
    std::size_t amountLength = 0;
    while (amountLength < valueText.size() && isAmountChar(valueText[amountLength])) ++amountLength;
    const std::string amount = valueText.substr(0, amountLength);
    const std::string rest(trimmed(std::string_view(valueText).substr(amountLength)));

    const std::string tag = lower(name);
    const auto appendIndicators = [&] {
        for (const std::string& stat : stats) segments.push_back(indicator(stat));
    };

    TextSegment amountSegment;
    if (tag.ends_with("damage")) {
        amountSegment.type = SegmentType::Damage;
        amountSegment.damageType = tag.substr(0, tag.size() - std::string_view("damage").size());
    } else if (tag == "scalehealth" || tag == "tftbonus") {
        amountSegment.type = tag == "scalehealth" ? SegmentType::Heal : SegmentType::Bonus;
        if (!stats.empty()) amountSegment.scaleStat = stats.front();
    } else {
        if (!valueText.empty()) segments.push_back(textSegment(valueText + " "));
        appendIndicators();
        return;
    }

    if (const auto pieces = ability::splitAtMarkers(cleaned); hasSeveralParts(pieces)) {
        amountSegment.scaleStat.clear();
        appendParts(segments, amountSegment, pieces);
    } else if (!amount.empty()) {
        amountSegment.text = amount;
        segments.push_back(std::move(amountSegment));
        appendIndicators();
        if (!rest.empty() && rest != "()" && rest != "%") segments.push_back(textSegment(" " + rest));
    } else if (!valueText.empty()) {
        amountSegment.text = valueText;
        segments.push_back(std::move(amountSegment));
        appendIndicators();
    }
}

// Without any segment from the pairs: the whole text, cleaned, as text (and indicators).
std::vector<TextSegment> wholeTextSegments(std::string_view text)
{
    std::vector<TextSegment> segments;
    const std::string cleaned = cleanAbilityMarkup(text);
    if (!cleaned.empty()) appendText(segments, cleaned);
    return segments;
}

} // namespace

std::string_view segmentTypeName(SegmentType type)
{
    switch (type) {
    case SegmentType::Text: return "text";
    case SegmentType::Damage: return "damage";
    case SegmentType::Heal: return "heal";
    case SegmentType::Bonus: return "bonus";
    case SegmentType::ScalingIndicator: return "scalingIndicator";
    }
    return "text";
}

std::vector<TextSegment> tokenizeAbilityText(std::string_view source, const Json* variables)
{
    if (source.empty()) return {};
    const bool hasVariables = variables && !variables->is_null();
    std::string text = ability::withoutMarkerBytes(source);
    text = ability::keepUnconditionalSpans(text);
    text = ability::expandKeywordsAndUnitProperties(text);
    text = hasVariables ? ability::substituteVariables(text, *variables) : ability::removeVariableMarkup(text);

    std::vector<TextSegment> segments;
    PairScanner scanner(text);
    const std::string_view view = text;
    std::size_t last = 0;
    bool anyPair = false;
    while (const auto pair = scanner.next(last)) {
        anyPair = true;
        appendRawPiece(segments, view.substr(last, pair->begin - last), true);
        appendPair(segments, pair->name, view.substr(pair->contentBegin, pair->contentEnd - pair->contentBegin));
        last = pair->end;
    }
    if (anyPair) appendRawPiece(segments, view.substr(last), false);
    if (segments.empty()) return wholeTextSegments(text);
    return segments;
}

} // namespace qorvid::data
