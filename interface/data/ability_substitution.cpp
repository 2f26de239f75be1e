#include "data/ability_substitution.h"

#include "data/ability_tables.h"
#include "data/computed_amounts.h"
#include "data/markup.h"
#include "data/number_format.h"
#include "data/scaling_values.h"
#include "data/text_scan.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace qorvid::data::ability {

namespace {

using markup::equalsIgnoringCase;
using markup::isDigit;
using markup::isLetter;
using markup::isWordChar;

// The stats a scale marker may name, as written in "%i:scale<Stat>%".
constexpr std::array<std::string_view, 8> markerStatNames{"AP", "AD", "AS", "Armor", "MR", "Health", "Mana", "AttackSpeed"};

std::optional<std::string_view> markerStatName(std::string_view letters)
{
    for (const std::string_view name : markerStatNames)
        if (equalsIgnoringCase(name, letters)) return name;
    return std::nullopt;
}

std::string upper(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string lowerStat(std::string_view upperName)
{
    std::string out(upperName);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out == "as" ? "attackspeed" : out;
}

std::string marker(std::string_view statName) { return markerOpen + upper(statName) + markerClose; }

// "%i:scale" followed by letters and "%" at `pos`: the letters and the marker's length.
struct ScaleIcon {
    std::string_view letters;
    std::size_t length = 0;
};
std::optional<ScaleIcon> scaleIconAt(std::string_view text, std::size_t pos)
{
    constexpr std::string_view prefix = "%i:scale";
    if (!text.substr(pos).starts_with(prefix)) return std::nullopt;
    std::size_t i = pos + prefix.size();
    while (i < text.size() && isLetter(text[i])) ++i;
    if (i == pos + prefix.size() || i >= text.size() || text[i] != '%') return std::nullopt;
    return ScaleIcon{text.substr(pos + prefix.size(), i - pos - prefix.size()), i + 1 - pos};
}

// The length of a run of markers starting at `pos` (0 when none starts there).
std::size_t markerRunLength(std::string_view text, std::size_t pos)
{
    std::size_t i = pos;
    while (i < text.size() && text[i] == markerOpen) {
        const std::size_t close = text.find(markerClose, i);
        if (close == std::string_view::npos) break;
        i = close + 1;
    }
    return i - pos;
}

std::string scaleIconsToMarkers(std::string_view text)
{
    return markup::rewrite(text, [](std::string_view text, std::size_t i, std::string& out) -> std::size_t {
        const auto icon = scaleIconAt(text, i);
        if (!icon) return 0;
        const auto stat = markerStatName(icon->letters);
        if (!stat) return 0;
        out += marker(*stat);
        return icon->length;
    });
}

std::string unparenthesiseMarkerRuns(std::string_view text)
{
    return markup::rewrite(text, [](std::string_view text, std::size_t i, std::string& out) -> std::size_t {
        if (text[i] != '(') return 0;
        const std::size_t run = markerRunLength(text, i + 1);
        if (run == 0 || i + 1 + run >= text.size() || text[i + 1 + run] != ')') return 0;
        out += ' ';
        out.append(text.substr(i + 1, run));
        return run + 2;
    });
}

bool isSuppressed(std::string_view letters)
{
    for (const std::string_view name : suppressedScaleStats())
        if (name == letters) return true;
    return false;
}

std::string otherScaleIconsToValues(std::string_view text, const Json& variables)
{
    return markup::rewrite(text, [&variables](std::string_view text, std::size_t i, std::string& out) -> std::size_t {
        const auto icon = scaleIconAt(text, i);
        if (!icon) return 0;
        if (!isSuppressed(icon->letters)) {
            const auto found = findScalingValues(icon->letters, variables);
            if (found && found->values.size() >= 4) out += formatPerStarValues(found->values);
        }
        return icon->length;
    });
}

// A placeholder "@Name@" or "@Name*Multiplier@" at `pos`.
struct Placeholder {
    std::string_view name;
    std::optional<double> multiplier;
    std::size_t length = 0;
};
std::optional<Placeholder> placeholderAt(std::string_view text, std::size_t pos)
{
    if (text[pos] != '@') return std::nullopt;
    std::size_t i = pos + 1;
    while (i < text.size() && isWordChar(text[i])) ++i;
    if (i == pos + 1 || i >= text.size()) return std::nullopt;
    Placeholder placeholder{text.substr(pos + 1, i - pos - 1), std::nullopt, 0};
    if (text[i] == '*') {
        const std::size_t start = ++i;
        while (i < text.size() && isDigit(text[i])) ++i;
        if (i == start) return std::nullopt;
        if (i < text.size() && text[i] == '.') {
            ++i;
            const std::size_t fraction = i;
            while (i < text.size() && isDigit(text[i])) ++i;
            if (i == fraction) return std::nullopt;
        }
        double multiplier = 0;
        std::from_chars(text.data() + start, text.data() + i, multiplier);
        placeholder.multiplier = multiplier;
    }
    if (i >= text.size() || text[i] != '@') return std::nullopt;
    placeholder.length = i + 1 - pos;
    return placeholder;
}

// Whether the shown values (indexes 1 to 3, zeros ignored) of a computed "Modified…" amount are a
// fraction to be read as a percentage: all below 10 and not all whole. Whole values are counts (8
// attacks, 3 targets) or flat amounts, never ratios.
bool isFractionOfAHundred(const std::vector<double>& values)
{
    bool any = false;
    bool allWhole = true;
    for (std::size_t i = 1; i <= 3 && i < values.size(); ++i) {
        if (values[i] == 0) continue;
        any = true;
        if (std::fabs(values[i]) >= 10) return false;
        if (values[i] != std::floor(values[i])) allWhole = false;
    }
    return any && !allWhole;
}

// Whether every shown value (indexes 1 to 3) is below 1 in absolute value.
bool areFractions(const std::vector<double>& values)
{
    for (std::size_t i = 1; i <= 3 && i < values.size(); ++i)
        if (std::fabs(values[i]) >= 1) return false;
    return true;
}

void scale(std::vector<double>& values, double factor)
{
    for (double& value : values) value *= factor;
}

// The per-star text of one placeholder found as a single variable. `percentFollows` tells whether the
// game text writes its own "%" right after it, in which case the values carry none.
std::string singleValues(const Placeholder& placeholder, const ScalingValues& found, bool percentFollows)
{
    std::vector<double> values = found.values;
    bool percent = found.isPercent;
    const std::string_view name = placeholder.name;
    if (placeholder.multiplier) {
        scale(values, *placeholder.multiplier);
        percent = false;
    } else if (statOfVariable(found.key) == "ad" && !areFractions(values)) {
        percent = true; // the game writes an Attack Damage part in percent of it ("ADDamage" 100 is 100 %)
    } else if (name.starts_with("Modified") && isFractionOfAHundred(values)) {
        scale(values, 100);
        percent = true;
    } else if (name.ends_with("Ratio") || name.starts_with("Percent")) {
        scale(values, 100);
        percent = name.starts_with("PercentOf") || name.ends_with("Percent") || name.ends_with("Percentage");
    } else if (percent && !areFractions(values)) {
        percent = false; // a percent-like key ("BonusHealth" 400) that holds an amount, not a ratio
    }
    if (percentFollows) percent = false;
    return formatPerStarValues(values, percent);
}

// The parts of a computed amount, each with its stat's marker after it, joined by " + ". A part without
// a stat leaves the text's own markers alone.
std::string partsText(const Placeholder& placeholder, std::vector<AmountPart> parts, bool percentFollows)
{
    if (parts.size() == 1 && parts.front().stat.empty()) {
        const AmountPart& part = parts.front();
        if (part.percent) return formatPerStarValues(part.values, !percentFollows);
        return singleValues(placeholder, ScalingValues{part.values, isPercentLike(part.variable), part.variable}, percentFollows);
    }
    std::string text;
    for (AmountPart& part : parts) {
        if (placeholder.multiplier) scale(part.values, *placeholder.multiplier);
        if (!text.empty()) text += " + ";
        text += formatPerStarValues(part.values, part.percent && !placeholder.multiplier && !percentFollows);
        if (!part.stat.empty()) text += marker(part.stat);
    }
    return text;
}

bool hasStat(const std::vector<AmountPart>& parts)
{
    return std::any_of(parts.begin(), parts.end(), [](const AmountPart& part) { return !part.stat.empty(); });
}

// The blanks and the run of markers right after a placeholder at `from` (the text's own icons of the
// amount): where they end, and the stats they name, in order.
struct MarkerRun {
    std::size_t end = 0;
    std::vector<std::string> stats;
};
MarkerRun markerRunAfter(std::string_view text, std::size_t from)
{
    std::size_t i = from;
    while (true) {
        if (i < text.size() && text[i] == ' ') ++i;
        else if (text.substr(i).starts_with("&nbsp;")) i += 6;
        else break;
    }
    // A run the cleaning left in parentheses (a suppressed icon beside it has gone).
    const bool parenthesised = i < text.size() && text[i] == '(';
    const std::size_t runStart = parenthesised ? i + 1 : i;
    const std::size_t run = markerRunLength(text, runStart);
    if (run == 0 || (parenthesised && (runStart + run >= text.size() || text[runStart + run] != ')'))) return {from, {}};
    MarkerRun found{runStart + run + (parenthesised ? 1 : 0), {}};
    for (const MarkedPiece& piece : splitAtMarkers(text.substr(runStart, run))) found.stats.push_back(piece.text);
    return found;
}

// Orders the parts as the text's own icons are ordered (parts of other stats after them) and appends
// an empty part for each icon no part stands for, so its marker stays.
std::vector<AmountPart> alignedWithIcons(std::vector<AmountPart> parts, const std::vector<std::string>& iconStats)
{
    std::vector<AmountPart> ordered;
    for (const std::string& stat : iconStats) {
        const auto part = std::find_if(parts.begin(), parts.end(), [&](const AmountPart& p) { return !p.stat.empty() && p.stat == stat; });
        if (part != parts.end()) {
            ordered.push_back(std::move(*part));
            parts.erase(part);
        }
    }
    for (AmountPart& part : parts) ordered.push_back(std::move(part));
    return ordered;
}

std::string uncoveredMarkers(const std::vector<AmountPart>& parts, const std::vector<std::string>& iconStats)
{
    std::string out;
    for (const std::string& stat : iconStats) {
        const bool covered = std::any_of(parts.begin(), parts.end(), [&](const AmountPart& p) { return p.stat == stat; });
        if (!covered) out += marker(stat);
    }
    return out;
}

std::string placeholdersToValues(std::string_view text, const Json& variables)
{
    return markup::rewrite(text, [&variables](std::string_view text, std::size_t i, std::string& out) -> std::size_t {
        const auto placeholder = placeholderAt(text, i);
        if (!placeholder) return 0;
        const std::size_t end = i + placeholder->length;
        const bool percentFollows = end < text.size() && text[end] == '%';
        if (auto parts = computedAmountParts(placeholder->name, variables)) {
            if (!hasStat(*parts)) {
                out += partsText(*placeholder, std::move(*parts), percentFollows);
                return placeholder->length;
            }
            const MarkerRun icons = markerRunAfter(text, end);
            std::vector<AmountPart> ordered = alignedWithIcons(std::move(*parts), icons.stats);
            out += partsText(*placeholder, ordered, percentFollows);
            out += uncoveredMarkers(ordered, icons.stats);
            return icons.end - i;
        }
        const auto found = findScalingValues(placeholder->name, variables);
        if (found && !found->values.empty()) out += singleValues(*placeholder, *found, percentFollows);
        return placeholder->length;
    });
}

std::string removeScaleIcons(std::string_view text)
{
    return markup::rewrite(text, [](std::string_view text, std::size_t i, std::string&) -> std::size_t {
        const auto icon = scaleIconAt(text, i);
        return icon ? icon->length : 0;
    });
}

std::string_view glossaryDefinition(std::string_view name)
{
    for (const auto& [keyword, definition] : keywordGlossary())
        if (keyword == name) return definition;
    return {};
}

// Removes each removed counter together with the parentheses around it on its line, if any.
std::string withoutEmptyCounters(std::string_view text)
{
    std::vector<bool> removed(text.size(), false);
    for (std::size_t at = text.find(removedCounter); at != std::string_view::npos; at = text.find(removedCounter, at + 1)) {
        removed[at] = true;
        std::size_t open = at;
        while (open > 0 && text[open - 1] != '(' && text[open - 1] != ')' && text[open - 1] != '\n') --open;
        std::size_t close = at + 1;
        while (close < text.size() && text[close] != ')' && text[close] != '(' && text[close] != '\n') ++close;
        if (open == 0 || text[open - 1] != '(' || close >= text.size() || text[close] != ')') continue;
        std::fill(removed.begin() + static_cast<long>(open - 1), removed.begin() + static_cast<long>(close + 1), true);
    }
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!removed[i]) out += text[i];
    return out;
}

} // namespace

std::string withoutMarkerBytes(std::string_view text)
{
    return markup::rewrite(text, [](std::string_view text, std::size_t i, std::string&) -> std::size_t {
        const char c = text[i];
        return c == markerOpen || c == markerClose || c == removedCounter ? 1 : 0;
    });
}

std::string expandKeywordsAndUnitProperties(std::string_view text)
{
    static constexpr std::string_view keywordPrefix = "{{TFT_Keyword_";
    static constexpr std::string_view propertyPrefix = "@TFTUnitProperty.:";
    const std::string expanded = markup::rewrite(text, [](std::string_view text, std::size_t i, std::string& out) -> std::size_t {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with(keywordPrefix)) {
            const std::size_t nameStart = i + keywordPrefix.size();
            std::size_t j = nameStart;
            while (j < text.size() && text[j] != '{' && text[j] != '}') ++j;
            if (j > nameStart && text.substr(j).starts_with("}}")) {
                const std::string_view name = text.substr(nameStart, j - nameStart);
                if (const std::string_view definition = glossaryDefinition(name); !definition.empty()) {
                    out += "\n\n";
                    out += name;
                    out += ": ";
                    out += definition;
                }
                return j + 2 - i;
            }
        }
        if (rest.starts_with(propertyPrefix)) {
            const std::size_t close = text.find('@', i + propertyPrefix.size());
            if (close != std::string_view::npos) {
                out += removedCounter;
                return close + 1 - i;
            }
        }
        return 0;
    });
    return withoutEmptyCounters(expanded);
}

std::string keepUnconditionalSpans(std::string_view text)
{
    static constexpr std::string_view conditional = "ShowIf.";
    return markup::rewrite(text, [](std::string_view text, std::size_t i, std::string&) -> std::size_t {
        if (text[i] != '<') return 0;
        const auto tag = markup::tagAt(text, i, markup::TagNames::GameNames);
        if (!tag || tag->closing || tag->selfClosing || !tag->name.starts_with(conditional)) return 0;
        const std::string_view condition = tag->name.substr(conditional.size());
        const std::string closing = "</" + std::string(tag->name) + ">";
        const std::string counterpart = "<ShowIfNot." + std::string(condition) + ">";
        const std::size_t end = text.find(closing, i + tag->length);
        if (end == std::string_view::npos || text.find(counterpart) == std::string_view::npos) return 0;
        return end + closing.size() - i;
    });
}

std::string substituteVariables(std::string_view text, const Json& variables)
{
    std::string substituted = unparenthesiseMarkerRuns(scaleIconsToMarkers(text));
    substituted = otherScaleIconsToValues(substituted, variables);
    substituted = placeholdersToValues(substituted, variables);
    return markup::removePlaceholders(substituted, markup::isPlaceholderChar);
}

std::string removeVariableMarkup(std::string_view text)
{
    return markup::removePlaceholders(removeScaleIcons(text), markup::isPlaceholderChar);
}

std::vector<std::string> markerStats(std::string_view text)
{
    std::vector<std::string> stats;
    for (const MarkedPiece& piece : splitAtMarkers(text))
        if (piece.isStat) stats.push_back(piece.text);
    return stats;
}

std::string withoutMarkers(std::string_view text)
{
    std::string out;
    for (const MarkedPiece& piece : splitAtMarkers(text))
        if (!piece.isStat) out += piece.text;
    return out;
}

std::vector<MarkedPiece> splitAtMarkers(std::string_view text)
{
    std::vector<MarkedPiece> pieces;
    std::string run;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == markerOpen) {
            const std::size_t close = text.find(markerClose, i);
            if (close != std::string_view::npos) {
                if (!run.empty()) pieces.push_back({std::move(run), false});
                run.clear();
                pieces.push_back({lowerStat(text.substr(i + 1, close - i - 1)), true});
                i = close + 1;
                continue;
            }
        }
        run += text[i++];
    }
    if (!run.empty()) pieces.push_back({std::move(run), false});
    return pieces;
}

} // namespace qorvid::data::ability
