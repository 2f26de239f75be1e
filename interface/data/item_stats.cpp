#include "data/item_stats.h"

#include "data/blank.h"
#include "data/text_case.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace qorvid::data {

namespace {

struct RawStat {
    std::string_view rawName;
    const char* key;
    bool percentBelowTen; // a value below 10 is a fraction and is shown as a percentage
    bool conditional = false; // a stat only when the description does not write it: then it is an
                              // effect under a condition ("+10% Damage Amp against Tanks")
};

constexpr std::array rawStatTable{
    RawStat{"AD", "ad", true},
    RawStat{"AP", "ap", false},
    RawStat{"AS", "as", true},
    RawStat{"Health", "hp", false},
    RawStat{"Armor", "armor", false},
    RawStat{"MagicResist", "mr", false},
    RawStat{"Mana", "mana", false},
    RawStat{"ManaRegen", "manaRegen", false},
    RawStat{"CritChance", "crit", false},
    RawStat{"DodgeChance", "dodge", false},
    RawStat{"StatOmnivamp", "omnivamp", true},
    RawStat{"BonusDamage", "damageAmp", true, true},
    RawStat{"BuffDamageAmp", "damageAmp", true, true},
    RawStat{"DamageAmp", "damageAmp", true, true},
};

// A number in a stats text followed by one of the stat's words. A blank inside a word stands for
// optional blanks ("attack damage" also reads "attackdamage" and "attack  damage").
struct TextPattern {
    const char* key;
    bool optionalPercent;
    std::array<std::string_view, 2> words; // an empty entry is unused
};

constexpr std::array textPatternTable{
    TextPattern{"ad", false, {"attack damage", "ad"}},
    TextPattern{"ap", false, {"ability power", "ap"}},
    TextPattern{"as", true, {"attack speed", "as"}},
    TextPattern{"hp", false, {"health", "hp"}},
    TextPattern{"armor", false, {"armor", ""}},
    TextPattern{"mr", false, {"magic resist", "mr"}},
    TextPattern{"mana", false, {"mana", ""}},
    TextPattern{"crit", true, {"critical strike", "crit"}},
    TextPattern{"dodge", true, {"dodge", ""}},
};

// Integers up to 2^53 are exact in a double; beyond that the value stays a (whole) double.
Json wholeNumber(double value)
{
    constexpr double exactLimit = 9007199254740992.0;
    if (std::fabs(value) < exactLimit) return static_cast<std::int64_t>(value);
    return value;
}

double roundHalfUp(double value)
{
    const double down = std::floor(value);
    return value - down >= 0.5 ? down + 1 : down;
}

const RawStat* rawStatNamed(std::string_view rawName)
{
    for (const RawStat& stat : rawStatTable)
        if (stat.rawName == rawName) return &stat;
    return nullptr;
}

// Whether `text` writes the variable `name` as a placeholder ("@DamageAmp*100@").
bool writesVariable(std::string_view text, std::string_view name)
{
    for (std::size_t at = text.find('@'); at != std::string_view::npos; at = text.find('@', at + 1)) {
        if (!text.substr(at + 1).starts_with(name)) continue;
        const std::size_t end = at + 1 + name.size();
        if (end < text.size() && (text[end] == '@' || text[end] == '*')) return true;
    }
    return false;
}

ItemStats statsOfRawMap(const Json& rawStats, std::string_view description)
{
    ItemStats stats = Json::object();
    if (!rawStats.is_object()) return stats;
    for (const auto& [rawName, value] : rawStats.items()) {
        const RawStat* stat = rawStatNamed(rawName);
        if (!stat || !value.is_number()) continue;
        if (stat->conditional && writesVariable(description, rawName)) continue;
        const double number = value.get<double>();
        if (!std::isfinite(number)) continue;
        stats[stat->key] = wholeNumber(roundHalfUp(stat->percentBelowTen && number < 10 ? number * 100 : number));
    }
    return stats;
}

std::size_t skipBlanks(std::string_view text, std::size_t pos)
{
    while (const std::size_t length = blankLengthAt(text, pos)) pos += length;
    return pos;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isWordCharacter(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// Whether `word` stands in `text` at `pos` and ends a word there.
bool wordAt(std::string_view text, std::size_t pos, std::string_view word)
{
    for (const char expected : word) {
        if (expected == ' ') {
            pos = skipBlanks(text, pos);
        } else {
            if (pos >= text.size() || text[pos] != expected) return false;
            ++pos;
        }
    }
    return pos >= text.size() || !isWordCharacter(text[pos]);
}

bool followsNumber(std::string_view text, std::size_t pos, const TextPattern& pattern)
{
    if (pattern.optionalPercent && pos < text.size() && text[pos] == '%') ++pos;
    pos = skipBlanks(text, pos);
    for (const std::string_view word : pattern.words)
        if (!word.empty() && wordAt(text, pos, word)) return true;
    return false;
}

// The first run of digits in `lowerText` that the pattern's words follow, read as written
// ("1.5 mana" gives 5).
std::optional<double> numberBefore(std::string_view lowerText, const TextPattern& pattern)
{
    std::size_t pos = 0;
    while (pos < lowerText.size()) {
        if (!isDigit(lowerText[pos])) {
            ++pos;
            continue;
        }
        double number = 0;
        while (pos < lowerText.size() && isDigit(lowerText[pos])) number = number * 10 + (lowerText[pos++] - '0');
        if (followsNumber(lowerText, pos, pattern)) return number;
    }
    return std::nullopt;
}

ItemStats statsOfText(std::string_view text)
{
    ItemStats stats = Json::object();
    const std::string lowerText = toLower(text);
    for (const TextPattern& pattern : textPatternTable)
        if (const auto number = numberBefore(lowerText, pattern)) stats[pattern.key] = wholeNumber(*number);
    return stats;
}

} // namespace

ItemStats extractItemStats(std::string_view text, const Json* rawStats)
{
    ItemStats stats = rawStats ? statsOfRawMap(*rawStats, text) : Json::object();
    if (stats.empty() && !text.empty()) stats = statsOfText(text);
    return stats;
}

bool isItemStats(const Json& stats)
{
    if (!stats.is_object() || stats.empty()) return false;
    for (const auto& [key, value] : stats.items()) {
        const bool known = std::any_of(rawStatTable.begin(), rawStatTable.end(), [&name = key](const RawStat& stat) { return name == stat.key; });
        if (!known || !value.is_number() || value.get<double>() != std::floor(value.get<double>())) return false;
    }
    return true;
}

} // namespace qorvid::data
