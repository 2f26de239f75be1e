#include "data/description_text.h"

#include "data/markup.h"
#include "data/number_format.h"
#include "data/text_case.h"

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
    if (!map || !map->is_object()) return std::nullopt;
    const auto it = map->find(name);
    if (it == map->end() || !it->is_number()) return std::nullopt;
    return it->get<double>();
}

// The number text of a placeholder filled from `variables`: absent or null gives the empty text.
std::string numberText(const Placeholder& placeholder, const Json* variables)
{
    const auto value = numberOf(variables, placeholder.name);
    return value ? formatStatNumber(*value * placeholder.multiplier) : std::string();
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
        return substituteDescriptionVariables(text, &noVariables);
    }
    std::string out = fillRows(expandBlocks(text, *effects), *effects);
    const Json* firstVariables = variablesOf(effects->front());
    out = fillPlaceholders(out, [&](const Placeholder& placeholder) { return numberText(placeholder, firstVariables); });
    out = markup::removePlaceholders(out, markup::isPlaceholderChar);
    out = markup::removeIconMarkers(out);
    out = cleanDescriptionMarkup(out);
    return removeBlankBeforePunctuation(finishedText(out));
}

} // namespace qorvid::data
