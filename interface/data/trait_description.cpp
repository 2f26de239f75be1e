#include "data/description_text.h"

#include "data/markup.h"
#include "data/number_format.h"
#include "data/text_case.h"
#include "data/variable_lookup.h"

#include <charconv>
#include <functional>
#include <optional>
#include <vector>

namespace qorvid::data {

namespace {

// A placeholder of description variables: "@Name@" or "@Name*M@", the name of letters, digits, "_",
// braces and whitespace (trimmed), M a decimal number.
struct Placeholder {
    std::string_view name;
    double multiplier = 1;
    bool hasMultiplier = false;
    std::size_t length = 0;
};

bool isNameChar(char c) { return markup::isWordChar(c) || c == '{' || c == '}' || markup::isSpace(c); }

std::optional<Placeholder> placeholderAt(std::string_view text, std::size_t pos)
{
    if (text[pos] != '@') return std::nullopt;
    std::size_t i = pos + 1;
    while (i < text.size() && isNameChar(text[i])) ++i;
    if (i == pos + 1 || i >= text.size()) return std::nullopt;
    Placeholder placeholder;
    placeholder.name = trimmed(text.substr(pos + 1, i - pos - 1));
    if (text[i] == '*') {
        const std::size_t start = ++i;
        while (i < text.size() && (markup::isDigit(text[i]) || text[i] == '.')) ++i;
        const auto parsed = std::from_chars(text.data() + start, text.data() + i, placeholder.multiplier);
        if (i == start || parsed.ec != std::errc() || parsed.ptr != text.data() + i) return std::nullopt;
        placeholder.hasMultiplier = true;
    }
    if (i >= text.size() || text[i] != '@') return std::nullopt;
    placeholder.length = i + 1 - pos;
    return placeholder;
}

// Replaces each placeholder by what `resolve` gives for it; nothing keeps the placeholder as written.
using Resolver = std::function<std::optional<std::string>(const Placeholder&)>;
std::string fillPlaceholders(std::string_view text, const Resolver& resolve)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (const auto placeholder = placeholderAt(text, i)) {
            if (auto value = resolve(*placeholder)) {
                out += *value;
                i += placeholder->length;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

std::optional<double> numberOf(const Json* map, std::string_view name)
{
    const Json* found = map ? findVariable(*map, name) : nullptr;
    if (!found || !found->is_number()) return std::nullopt;
    return found->get<double>();
}

// The number text of a placeholder filled from `variables`: absent or null gives the empty text.
// Stands, for a moment, where a breakpoint's value is missing (a path-dependent trait such as Ionia has
// none for its rows): the "%" written after it goes with it. Removed from the input first.
constexpr char missingValue = '\x1A';

std::string numberText(const Placeholder& placeholder, const Json* variables)
{
    const auto value = numberOf(variables, placeholder.name);
    return value ? formatStatNumber(*value * placeholder.multiplier) : std::string(1, missingValue);
}

std::string withoutMissingValues(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != missingValue) {
            out += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '%') {
            ++i;
        }
    }
    return out;
}

bool isLineBreakAt(std::string_view text, std::size_t pos, std::size_t& length)
{
    for (const std::string_view tag : {"<br>", "<br/>", "<br />"}) {
        if (pos + tag.size() <= text.size() && markup::equalsIgnoringCase(text.substr(pos, tag.size()), tag)) {
            length = tag.size();
            return true;
        }
    }
    return false;
}

// The text's lines between line-break tags.
std::vector<std::string> linesOf(std::string_view text)
{
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 0;
        if (isLineBreakAt(text, i, length)) {
            lines.emplace_back();
            i += length;
        } else {
            lines.back() += text[i++];
        }
    }
    return lines;
}

// A line's words without markup, placeholders and icons, trimmed.
std::string visibleWords(std::string_view line)
{
    std::string words = markup::removeIconMarkers(markup::removePlaceholders(cleanDescriptionMarkup(line), markup::isPlaceholderChar));
    return std::string(trimmed(words));
}

// Live counters ("@TFTUnitProperty.:TFT16_OrnnProgress@") cannot be known outside a game: each goes with
// its label ("Forge progress: …/4", "Stats so far: …"), that is the rest of its line after the last
// sentence before it, and with a label line of its own right above ("Bonus Stats now:").
std::string withoutLiveCounters(std::string_view text)
{
    constexpr std::string_view counter = "@TFTUnitProperty";
    if (text.find(counter) == std::string_view::npos) return std::string(text);
    std::vector<std::string> kept;
    for (std::string& line : linesOf(text)) {
        const std::size_t at = line.find(counter);
        if (at == std::string::npos) {
            kept.push_back(std::move(line));
            continue;
        }
        const std::size_t sentenceEnd = line.rfind('.', at);
        if (sentenceEnd != std::string::npos && !visibleWords(line.substr(0, sentenceEnd + 1)).empty()) {
            kept.push_back(line.substr(0, sentenceEnd + 1));
            continue;
        }
        if (!kept.empty() && visibleWords(kept.back()).ends_with(':')) kept.pop_back();
    }
    // Join, at most one empty line in a row, none at the ends.
    std::string out;
    int emptyRun = 0;
    for (const std::string& line : kept) {
        const bool empty = visibleWords(line).empty() && line.find('@') == std::string::npos;
        emptyRun = empty ? emptyRun + 1 : 0;
        if (emptyRun > 1 || (empty && out.empty())) continue;
        if (!out.empty()) out += "<br>";
        out += line;
    }
    return out;
}

// Tidies what missing values and removed icons leave: a comma before another, before a line's end or at
// its start, and parentheses left empty ("Silver Serpents ()").
std::string withoutStrayPunctuation(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') {
            std::size_t close = i + 1;
            while (close < text.size() && text[close] == ' ') ++close;
            if (close < text.size() && text[close] == ')') {
                while (!out.empty() && out.back() == ' ') out.pop_back();
                i = close;
                continue;
            }
        }
        if (text[i] == ',') {
            std::size_t next = i + 1;
            while (next < text.size() && text[next] == ' ') ++next;
            if (next >= text.size() || text[next] == '\n' || text[next] == ',') continue;
        }
        out += text[i];
    }
    // Blanks a removed comma left at a line's end, and a line left empty at the end.
    std::string tidy;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] == ' ' && (i + 1 == out.size() || out[i + 1] == '\n')) continue;
        tidy += out[i];
    }
    return std::string(trimmed(tidy));
}

const Json* variablesOf(const Json& effect)
{
    if (!effect.is_object()) return nullptr;
    const auto it = effect.find("variables");
    return it == effect.end() ? nullptr : &*it;
}

std::string minUnitsText(const Json& effect)
{
    const auto value = numberOf(&effect, "minUnits");
    return value ? formatStatNumber(*value) : std::string();
}

// One breakpoint line: the row's content filled from one effect, led by "(minUnits) " unless the
// content places the count itself.
std::string breakpointLine(std::string_view content, const Json& effect)
{
    constexpr std::string_view minUnits = "@MinUnits@";
    const bool placesCount = content.find(minUnits) != std::string_view::npos;
    const Json* variables = variablesOf(effect);
    const std::string filled = fillPlaceholders(content, [&](const Placeholder& placeholder) {
        if (placeholder.name == "MinUnits" && !placeholder.hasMultiplier) return minUnitsText(effect);
        return numberText(placeholder, variables);
    });
    const std::string line(trimmed(markup::removeIconMarkers(filled)));
    if (placesCount) return line;
    return std::string("(").append(minUnitsText(effect)).append(") ").append(line);
}

struct Block {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string_view content;
};

// The pairs "<name>…</name>" with their content on one line, shortest match, in order.
std::vector<Block> blocksOf(std::string_view text, std::string_view name)
{
    const std::string opening = std::string("<").append(name).append(">");
    const std::string closing = std::string("</").append(name).append(">");
    std::vector<Block> blocks;
    for (std::size_t i = text.find(opening); i != std::string_view::npos; i = text.find(opening, i + 1)) {
        const std::size_t contentBegin = i + opening.size();
        const std::size_t close = text.find(closing, contentBegin);
        if (close == std::string_view::npos) break;
        if (text.substr(contentBegin, close - contentBegin).find('\n') != std::string_view::npos) continue;
        blocks.push_back({i, close + closing.size(), text.substr(contentBegin, close - contentBegin)});
        i = close + closing.size() - 1;
    }
    return blocks;
}

std::string expandBlocks(std::string_view text, const Json& effects)
{
    std::string out;
    std::size_t last = 0;
    for (const Block& block : blocksOf(text, "expandRow")) {
        out.append(text.substr(last, block.begin - last));
        for (std::size_t k = 0; k < effects.size(); ++k) {
            if (k > 0) out += '\n';
            out += breakpointLine(block.content, effects[k]);
        }
        last = block.end;
    }
    out.append(text.substr(last));
    return out;
}

std::string fillRows(std::string text, const Json& effects)
{
    const std::string source = text;
    const std::vector<Block> rows = blocksOf(source, "row");
    for (std::size_t k = 0; k < rows.size() && k < effects.size(); ++k) {
        const std::string_view row = std::string_view(source).substr(rows[k].begin, rows[k].end - rows[k].begin);
        const std::size_t at = text.find(row);
        if (at != std::string::npos) text.replace(at, row.size(), breakpointLine(rows[k].content, effects[k]));
    }
    return text;
}

std::string removeBlankBeforePunctuation(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ' && i + 1 < text.size() && (text[i + 1] == ',' || text[i + 1] == '.')) continue;
        out += text[i];
    }
    return out;
}

std::string finishedText(std::string_view text)
{
    std::string out = markup::removePlaceholders(text, markup::isPlaceholderChar);
    out = markup::removeIconMarkers(out);
    return std::string(trimmed(markup::trimBlanksAroundNewlines(markup::collapseBlanks(out))));
}

} // namespace

std::string substituteDescriptionVariables(std::string_view text, const Json* variables)
{
    std::string out = cleanDescriptionMarkup(text);
    if (variables && variables->is_object()) {
        out = fillPlaceholders(out, [&](const Placeholder& placeholder) -> std::optional<std::string> {
            const auto value = numberOf(variables, placeholder.name);
            if (!value) return std::nullopt;
            return formatStatNumber(*value * placeholder.multiplier);
        });
    }
    return finishedText(out);
}

std::string renderTraitDescription(std::string_view text, const Json* effects)
{
    if (text.empty() || !effects || !effects->is_array() || effects->empty()) {
        static const Json noVariables = Json::object();
        return withoutStrayPunctuation(substituteDescriptionVariables(withoutLiveCounters(text), &noVariables));
    }
    std::string source(text);
    std::erase(source, missingValue);
    std::string out = fillRows(expandBlocks(withoutLiveCounters(source), *effects), *effects);
    const Json* firstVariables = variablesOf(effects->front());
    out = fillPlaceholders(out, [&](const Placeholder& placeholder) { return numberText(placeholder, firstVariables); });
    out = withoutMissingValues(out);
    out = markup::removePlaceholders(out, markup::isPlaceholderChar);
    out = markup::removeIconMarkers(out);
    out = cleanDescriptionMarkup(out);
    return withoutStrayPunctuation(removeBlankBeforePunctuation(finishedText(out)));
}

} // namespace qorvid::data
