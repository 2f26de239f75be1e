#include "data/computed_amounts.h"

#include <array>
#include <cmath>

namespace qorvid::data {

namespace {

struct Part {
    constexpr Part(std::string_view variable = {}, std::string_view stat = {}) : variable(variable), stat(stat) {}
    std::string_view variable;
    std::string_view stat; // empty: the stat the variable's name says, if any
};

// An amount the game computes from variables its name does not give away: its parts, each scaled by
// `factor` when there is one (a later wave's share of the first hit). `ratio` marks a part without a
// stat that is a share written as a fraction ("ShadowIslesBasePercentage" 0.2 is 20 %).
struct KnownAmount {
    std::string_view name;
    std::array<Part, 2> parts;
    std::string_view factor;
    bool ratio = false;
};

// Earlier entries of one name win. The last entries name the one variable a champion's own names tell
// apart from its neighbors (Kalista's spear count, Lux's orb, Milio's last bounce, Fizz's on-hit).
constexpr std::array<KnownAmount, 36> knownAmounts{{
    {"ModifiedDamage", {{{"ADDamage"}, {"APDamage"}}}, "AOEPercent"},
    {"ModifiedDamage", {{{"ADDamage"}, {"APDamage"}}}, "AOEDamageMultiplier"},
    {"ModifiedDamage", {{{"ADDamage"}, {"APDamage"}}}, "SlamDamageMultiplier"},
    {"ModifiedDamage", {{{"ADDamage"}, {"BaseDamage", "ap"}}}, ""},
    {"ModifiedDamage", {{{"BaseDamage"}, {}}}, ""},
    {"ModifiedDamage", {{{"PassiveDamage"}, {}}}, ""},
    {"ModifiedDamage", {{{"TargetDamage"}, {}}}, ""},
    {"ModifiedDamage", {{{"DamagePercentArmor", "armor"}, {}}}, ""},
    {"ModifiedSecondaryDamage", {{{"ADDamage"}, {"APDamage"}}}, "PercentDamageOfSecondaryWaves"},
    {"ModifiedSecondaryDamage", {{{"ExplosionDamage"}, {}}}, ""},
    {"ModifiedSecondaryDamage", {{{"PhysicalDamagePerSecond"}, {}}}, ""},
    {"ModifiedSecondaryDamage", {{{"SpellAttackDamage"}, {}}}, ""},
    {"ModifiedSecondaryDamage", {{{"MaxSummonsDamage"}, {}}}, ""},
    {"ModifiedSecondaryDamage", {{{"SingleTargetDamage"}, {}}}, ""},
    {"ModifiedBigAOEDamage", {{{"ADDamage"}, {"APDamage"}}}, "BigAOEDamageMultiplier"},
    {"ModifiedAcidDamage", {{{"ADDamage"}, {"APDamage"}}}, "AcidPercentDamage"},
    {"ModifiedLaserDamagePerSecond", {{{"ADDamage"}, {"APDamage"}}}, ""},
    {"ModifiedMissileDamage", {{{"ADDamage"}, {"APDamage"}}}, "MissileDamageMult"},
    {"FirstCastModifiedDamage", {{{"ADDamage"}, {"APDamage"}}}, ""},
    {"SecondCastModifiedDamage", {{{"ADDamage"}, {"APDamage"}}}, "SecondCastPercentDamage"},
    {"ThirdCastModifiedDamage", {{{"ADDamage"}, {"APDamage"}}}, "ThirdCastPercentDamage"},
    {"ModifiedSlashDamage", {{{"SlashADDamage"}, {"SlashAPDamage"}}}, ""},
    {"ModifiedBasicAttackDamage", {{{"BAPercentAD"}, {"BAPercentAP"}}}, ""},
    {"ModifiedFireDamagePerSecond", {{{"FireDamagetADDamagePerSecond"}, {"FireDamageAPPerSecond"}}}, ""},
    {"ModifiedSlamDamage", {{{"BiteDamageBase"}, {}}}, "SlamDamageMultiplier"},
    {"ModifiedBoltDamage", {{{"StormbringerBoltBase"}, {}}}, ""},
    {"ModifiedTakedownAttackSpeed", {{{"AllyAttackSpeed"}, {}}}, ""},
    {"ModifiedAttackSpeed", {{{"AttackSpeedOnTransform"}, {}}}, ""},
    {"ModifiedZaunTicks", {{{"ZaunBaseTicks"}, {}}}, ""}, // before any attack speed
    {"ModifiedFreljordTrueDamage", {{{"FreljordTrueDamagePercentHealth", "health"}, {}}}, ""},
    {"ModifiedShadowIslesBonusDamage", {{{"ShadowIslesBasePercentage"}, {}}}, "", true}, // before any souls
    {"TotalHealing", {{{"PercentHealthHealingPerSecond"}, {"APHealPerSecond"}}}, ""},
    {"TotalDamage", {{{"PercentArmorDamage", "armor"}, {}}}, ""},
    {"BonusPassiveDamage", {{{"PassiveMRRatio", "mr"}, {}}}, ""},
    {"ModifiedActiveDamage", {{{"ActiveMRDamage", "mr"}, {"ActiveARDamage", "armor"}}}, ""},
    {"TotalNumberOfSpears", {{{"BaseSpears"}, {}}}, ""},
}};

// Placeholders whose one variable only the champion's own names tell.
struct KnownVariable {
    std::string_view name;
    std::string_view variable;
};
constexpr std::array<KnownVariable, 3> knownVariables{{
    {"ModifiedDamage_Q", "QDamage"},
    {"ModifiedAOEDamage", "MagicDamageAOE"},
    {"ModifiedAttackDamage", "DamageOnHit"},
}};

// How a stat is written inside a variable's name, longest first.
struct StatWord {
    std::string_view word;
    std::string_view stat;
};
constexpr std::array<StatWord, 11> statWords{{
    {"PercentMaximumHealth", "health"},
    {"PercentMaxHealth", "health"},
    {"PercentHealth", "health"},
    {"HealthPercent", "health"},
    {"Health", "health"},
    {"Armor", "armor"},
    {"AR", "armor"},
    {"MR", "mr"},
    {"AD", "ad"},
    {"AP", "ap"},
    {"HP", "health"},
}};

bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isLower(char c) { return c >= 'a' && c <= 'z'; }

// Whether `word` stands at `pos` of `name` as a word of its own: an acronym ("AD") is not part of a
// longer run of capitals, and no word goes on in lower case after it.
bool standsAlone(std::string_view name, std::size_t pos, std::string_view word)
{
    const std::size_t end = pos + word.size();
    if (end < name.size() && isLower(name[end])) return false;
    const bool acronym = word.size() == 2 && isUpper(word[1]);
    if (acronym && pos > 0 && isUpper(name[pos - 1])) return false;
    // "ADD" in "ADDamage" is "AD" and "Damage"; a longer run of capitals is another word.
    if (acronym && end + 1 < name.size() && isUpper(name[end]) && isUpper(name[end + 1])) return false;
    return true;
}

// The name without one stat word, with that word's stat, for each place a stat word stands alone.
template <typename Visit>
void forEachStatWord(std::string_view name, Visit visit)
{
    for (const StatWord& entry : statWords) {
        for (std::size_t pos = name.find(entry.word); pos != std::string_view::npos; pos = name.find(entry.word, pos + 1)) {
            if (!standsAlone(name, pos, entry.word)) continue;
            std::string rest(name.substr(0, pos));
            rest += name.substr(pos + entry.word.size());
            if (visit(rest, entry.stat)) return;
        }
    }
}

const Json* usable(const Json& variables, std::string_view name)
{
    if (name.empty()) return nullptr;
    const auto it = variables.find(name);
    return it == variables.end() || it->is_null() || !it->is_array() ? nullptr : &*it;
}

std::vector<double> numbersOf(const Json& values)
{
    std::vector<double> numbers;
    numbers.reserve(values.size());
    for (const Json& value : values) numbers.push_back(value.is_number() ? value.get<double>() : 0.0);
    return numbers;
}

// Whether every shown value (indexes 1 to 3) is below 10 in absolute value and one is not whole: a
// fraction of a stat ("SlamDamageHealth" 0.02, "ActiveMRDamage" 3.5), not an amount.
bool isFraction(const std::vector<double>& values)
{
    bool fractional = false;
    for (std::size_t i = 1; i <= 3 && i < values.size(); ++i) {
        if (std::fabs(values[i]) >= 10) return false;
        if (values[i] != std::floor(values[i])) fractional = true;
    }
    return fractional;
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// A part of `stat` from `values`: an Attack Damage part is a percentage of it (a fraction when its name
// says so, "BAPercentAD" 1 is 100 %); Armor and Magic Resist parts are multiples of the stat and a share
// of Health is a fraction, both read as percentages; an Ability Power part is the amount at 100 Ability
// Power.
AmountPart partOf(std::string_view variable, std::vector<double> values, std::string_view stat, bool ratio)
{
    AmountPart part{std::string(variable), std::move(values), std::string(stat), false};
    const bool shareByName = contains(variable, "Percent") || contains(variable, "Ratio");
    if (stat == "ad") {
        part.percent = true;
        bool small = true;
        for (std::size_t i = 1; i <= 3 && i < part.values.size(); ++i) small = small && std::fabs(part.values[i]) < 10;
        ratio = ratio || (shareByName && small);
    } else if (stat == "armor" || stat == "mr") {
        ratio = true; // the game scales by Armor and Magic Resist only as a multiple of them
    } else if (stat == "health") {
        ratio = ratio || isFraction(part.values) || shareByName;
    }
    if (ratio) {
        for (double& value : part.values) value *= 100;
        part.percent = true;
    }
    return part;
}

std::optional<std::vector<AmountPart>> knownParts(const KnownAmount& amount, const Json& variables)
{
    const Json* factor = usable(variables, amount.factor);
    if (!amount.factor.empty() && !factor) return std::nullopt;
    std::vector<AmountPart> parts;
    for (const Part& part : amount.parts) {
        if (part.variable.empty()) continue;
        const Json* values = usable(variables, part.variable);
        if (!values) return std::nullopt;
        std::vector<double> numbers = numbersOf(*values);
        if (factor) {
            const std::vector<double> factors = numbersOf(*factor);
            for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] *= i < factors.size() ? factors[i] : 0.0;
        }
        const std::string stat = part.stat.empty() ? statOfVariable(part.variable) : std::string(part.stat);
        parts.push_back(partOf(part.variable, std::move(numbers), stat, amount.ratio));
    }
    return parts;
}

std::string_view withoutPrefix(std::string_view text, std::string_view prefix)
{
    return text.starts_with(prefix) ? text.substr(prefix.size()) : text;
}

// The variables that are `base` with a stat word in it, one part each, in the variables' order, then the
// flat amount they add to ("BiteDamageBase", "FlatDamage"), which scales with nothing.
std::vector<AmountPart> partsByStatWord(std::string_view base, const Json& variables)
{
    std::vector<AmountPart> parts;
    for (const auto& [key, value] : variables.items()) {
        if (value.is_null() || !value.is_array()) continue;
        std::string stat;
        forEachStatWord(key, [&](const std::string& rest, std::string_view found) {
            if (rest != base) return false;
            stat = found;
            return true;
        });
        if (!stat.empty()) parts.push_back(partOf(key, numbersOf(value), stat, false));
    }
    if (parts.empty()) return parts;
    const std::string name(base);
    for (const std::string& flat : {name + "Base", "Base" + name, "Flat" + name}) {
        if (const Json* values = usable(variables, flat)) {
            parts.push_back(partOf(flat, numbersOf(*values), "", false));
            break;
        }
    }
    return parts;
}

} // namespace

std::string statOfVariable(std::string_view name)
{
    std::string stat;
    forEachStatWord(name, [&](const std::string&, std::string_view found) {
        stat = found;
        return true;
    });
    return stat;
}

std::optional<std::vector<AmountPart>> computedAmountParts(std::string_view name, const Json& variables)
{
    if (!variables.is_object() || name.empty() || usable(variables, name)) return std::nullopt;
    for (const KnownAmount& amount : knownAmounts) {
        if (amount.name != name) continue;
        if (auto parts = knownParts(amount, variables)) return parts;
    }
    for (const KnownVariable& known : knownVariables) {
        if (known.name != name) continue;
        if (const Json* values = usable(variables, known.variable))
            return std::vector<AmountPart>{partOf(known.variable, numbersOf(*values), "", false)};
    }
    const std::string_view base = withoutPrefix(withoutPrefix(withoutPrefix(name, "Modified"), "Total"), "Bonus");
    if (base.empty() || usable(variables, base)) return std::nullopt;
    std::vector<AmountPart> parts = partsByStatWord(base, variables);
    if (parts.empty()) return std::nullopt;
    return parts;
}

} // namespace qorvid::data
