#include "data/scaling_values.h"

#include "data/variable_lookup.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace qorvid::data {

namespace {

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::vector<double> numbersOf(const Json& value)
{
    std::vector<double> numbers;
    if (!value.is_array()) return numbers;
    numbers.reserve(value.size());
    for (const Json& entry : value) numbers.push_back(entry.is_number() ? entry.get<double>() : 0.0);
    return numbers;
}

const Json* usable(const Json& variables, std::string_view name)
{
    const Json* found = findVariable(variables, name);
    return found && !found->is_null() ? found : nullptr;
}

ScalingValues valuesOf(std::string_view key, const Json& value) { return {numbersOf(value), isPercentLike(key), std::string(key)}; }

// A ratio of another stat: every value shown (indexes 1 to 3) below 1 ("BiteDamageHealth" 0.03). An
// amount of damage, shield or healing is never one.
bool isRatio(const Json& value)
{
    if (!value.is_array() || value.size() < 2) return false;
    for (std::size_t i = 1; i <= 3 && i < value.size(); ++i)
        if (!value[i].is_number() || std::fabs(value[i].get<double>()) >= 1) return false;
    return true;
}

// The game names a computed amount's variables differently in places: Durability is a damage reduction
// ("DamageReduction", "DR"), a flat damage reduction is "FlatDR", Defenses are "Resists".
struct Synonyms {
    std::string_view name;
    std::array<std::string_view, 2> keys;
};
constexpr std::array<Synonyms, 3> synonyms{{
    {"Durability", {"DamageReduction", "DR"}},
    {"DamageReduction", {"FlatDR", "DR"}},
    {"Defenses", {"Resists", ""}},
}};

std::string_view withoutPrefix(std::string_view text, std::string_view prefix)
{
    return text.starts_with(prefix) ? text.substr(prefix.size()) : text;
}

// A keyword rule of the lookup: which keys it looks for, which it prefers and which it avoids.
struct KeywordRule {
    std::string_view name;
    std::vector<std::string_view> keywords;
    std::vector<std::string_view> prefer;
    std::vector<std::string_view> avoid;
    bool amount = true; // the rule looks for an amount, so ratios never qualify
};

const std::array<KeywordRule, 5>& keywordRules()
{
    static const std::array<KeywordRule, 5> rules{{
        {"Damage", {"Damage"}, {}, {"Passive"}},
        {"Shield", {"Shield"}, {}, {"Duration", "Percent"}},
        {"HealthDrain", {"Damage"}, {"Passive"}, {}},
        {"Heal", {"Heal"}, {}, {}},
        {"Duration", {"Duration", "Timer"}, {}, {}, false},
    }};
    return rules;
}

bool containsAll(std::string_view key, const std::vector<std::string_view>& parts)
{
    for (const std::string_view part : parts)
        if (!contains(key, part)) return false;
    return true;
}

bool containsNone(std::string_view key, const std::vector<std::string_view>& parts)
{
    for (const std::string_view part : parts)
        if (contains(key, part)) return false;
    return true;
}

// `leadWord` is the first capitalized word of a name of several ("Rock" of "RockDamage"): a key of that
// part which is a plain amount ("RockDamageAD", not "RockDamageMultiplier") is taken first.
std::optional<ScalingValues> byKeywordRule(const KeywordRule& rule, const Json& variables, std::string_view leadWord)
{
    for (const std::string_view keyword : rule.keywords) {
        for (int scan = leadWord.empty() ? 0 : -1; scan < 3; ++scan) {
            for (const auto& [key, value] : variables.items()) {
                if (value.is_null() || !contains(key, keyword)) continue;
                if (contains(key, "PerSoul") || contains(key, "PerSecond")) continue;
                if (rule.amount && isRatio(value)) continue;
                if (scan == -1 && (!contains(key, leadWord) || isPercentLike(key) || contains(key, "Mult"))) continue;
                if (scan <= 0 && !containsAll(key, rule.prefer)) continue;
                if (scan < 2 && !containsNone(key, rule.avoid)) continue;
                return valuesOf(key, value);
            }
        }
    }
    return std::nullopt;
}

// The capitalized words of a name ("ModifiedShieldAmount" has Modified, Shield, Amount), or the name
// itself when it has none.
std::vector<std::string_view> capitalizedWords(std::string_view name)
{
    std::vector<std::string_view> words;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (!(name[i] >= 'A' && name[i] <= 'Z')) continue;
        std::size_t j = i + 1;
        while (j < name.size() && name[j] >= 'a' && name[j] <= 'z') ++j;
        if (j > i + 1) {
            words.push_back(name.substr(i, j - i));
            i = j - 1;
        }
    }
    if (words.empty()) words.push_back(name);
    return words;
}

} // namespace

bool isPercentLike(std::string_view name)
{
    return contains(name, "Percent") || contains(name, "Ratio") || contains(name, "Falloff") || contains(name, "Bonus");
}

std::optional<ScalingValues> findScalingValues(std::string_view name, const Json& variables)
{
    if (!variables.is_object() || name.empty()) return std::nullopt;

    if (const Json* value = usable(variables, name)) return valuesOf(name, *value);

    const std::string_view computed = withoutPrefix(name, "Modified");
    const std::string_view base = withoutPrefix(withoutPrefix(computed, "Total"), "Bonus");
    if (const Json* value = usable(variables, base)) return valuesOf(base, *value);

    // The flat base of a computed amount of a named part: "BaseAttackSpeed", "SlamDamageBase".
    const std::vector<std::string_view> words = capitalizedWords(base);
    if (words.size() > 1) {
        for (const std::string& key : {"Base" + std::string(computed), std::string(computed) + "Base"})
            if (const Json* value = usable(variables, key)) return valuesOf(key, *value);
    }
    for (const Synonyms& entry : synonyms) {
        if (entry.name != base) continue;
        for (const std::string_view key : entry.keys)
            if (const Json* value = key.empty() ? nullptr : usable(variables, key)) return valuesOf(key, *value);
    }

    const std::string_view leadWord = words.size() > 1 ? words.front() : std::string_view();
    for (const KeywordRule& rule : keywordRules()) {
        if (!contains(base, rule.name)) continue;
        if (auto found = byKeywordRule(rule, variables, leadWord)) return found;
    }

    for (const auto& [key, value] : variables.items())
        if (!value.is_null() && std::string_view(key).ends_with(base)) return valuesOf(key, value);

    for (const std::string_view word : words) {
        if (word.size() < 3) continue;
        for (const auto& [key, value] : variables.items())
            if (!value.is_null() && contains(key, word)) return valuesOf(key, value);
    }
    return std::nullopt;
}

} // namespace qorvid::data
