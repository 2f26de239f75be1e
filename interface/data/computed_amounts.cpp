#include "data/computed_amounts.h"

#include <array>

namespace qorvid::data {

namespace {

struct Part {
    std::string_view variable;
    double scale = 1; // a part written as a fraction of a stat whose siblings are written in percent
};

// The sum of `parts`, times `factor` when there is one.
struct KnownAmount {
    std::string_view name;
    std::array<Part, 2> parts;
    std::string_view factor;
    bool statRatio = false;
};

// Attack-damage and ability-power parts ("ADDamage", "APDamage") add up to the hit, as for "TotalDamage";
// a later or wider hit is that sum times its factor. Earlier entries of one name win.
constexpr std::array<KnownAmount, 33> knownAmounts{{
    {"ModifiedDamage", {{{"ADDamage"}, {"APDamage"}}}, "AOEPercent"},
    {"ModifiedDamage", {{{"ADDamage"}, {"APDamage"}}}, "AOEDamageMultiplier"},
    {"ModifiedDamage", {{{"ADDamage"}, {"APDamage"}}}, "SlamDamageMultiplier"},
    {"ModifiedDamage", {{{"ADDamage"}, {"BaseDamage"}}}, ""},
    {"ModifiedDamage", {{{"BaseDamage"}, {}}}, ""},
    {"ModifiedDamage", {{{"PassiveDamage"}, {}}}, ""},
    {"ModifiedDamage", {{{"TargetDamage"}, {}}}, ""},
    {"ModifiedDamage", {{{"DamagePercentArmor"}, {}}}, "", true},
    {"ModifiedSecondaryDamage", {{{"ADDamage"}, {"APDamage"}}}, "PercentDamageOfSecondaryWaves"},
    {"ModifiedSecondaryDamage", {{{"ExplosionDamage"}, {}}}, ""},
    {"ModifiedSecondaryDamage", {{{"PhysicalDamagePerSecond"}, {}}}, ""},
    {"ModifiedSecondaryDamage", {{{"SpellAttackDamage"}, {}}}, ""},
    {"ModifiedBigAOEDamage", {{{"ADDamage"}, {"APDamage"}}}, "BigAOEDamageMultiplier"},
    {"ModifiedAcidDamage", {{{"ADDamage"}, {"APDamage"}}}, "AcidPercentDamage"},
    {"ModifiedLaserDamagePerSecond", {{{"ADDamage"}, {"APDamage"}}}, ""},
    {"ModifiedMissileDamage", {{{"ADDamage"}, {"APDamage"}}}, "MissileDamageMult"},
    {"FirstCastModifiedDamage", {{{"ADDamage"}, {"APDamage"}}}, ""},
    {"SecondCastModifiedDamage", {{{"ADDamage"}, {"APDamage"}}}, "SecondCastPercentDamage"},
    {"ThirdCastModifiedDamage", {{{"ADDamage"}, {"APDamage"}}}, "ThirdCastPercentDamage"},
    {"ModifiedSlashDamage", {{{"SlashADDamage"}, {"SlashAPDamage"}}}, ""},
    {"ModifiedBasicAttackDamage", {{{"BAPercentAD", 100}, {"BAPercentAP"}}}, ""},
    {"ModifiedFireDamagePerSecond", {{{"FireDamagetADDamagePerSecond"}, {"FireDamageAPPerSecond"}}}, ""},
    {"ModifiedSlamDamage", {{{"BiteDamageBase"}, {}}}, "SlamDamageMultiplier"},
    {"ModifiedBoltDamage", {{{"StormbringerBoltBase"}, {}}}, ""},
    {"ModifiedTakedownAttackSpeed", {{{"AllyAttackSpeed"}, {}}}, ""},
    {"ModifiedAttackSpeed", {{{"AttackSpeedOnTransform"}, {}}}, ""},
    {"ModifiedZaunTicks", {{{"ZaunBaseTicks"}, {}}}, ""},                          // before any attack speed
    {"ModifiedFreljordTrueDamage", {{{"FreljordTrueDamagePercentHealth"}, {}}}, "", true},
    {"ModifiedShadowIslesBonusDamage", {{{"ShadowIslesBasePercentage"}, {}}}, "", true}, // before any souls
    {"TotalHealing", {{{"APHealPerSecond"}, {}}}, ""},
    {"TotalDamage", {{{"PercentArmorDamage"}, {}}}, "", true},
    {"BonusPassiveDamage", {{{"PassiveMRRatio"}, {}}}, "", true},
    {"ModifiedActiveDamage", {{{"ActiveMRDamage"}, {}}}, "", true}, // its Armor share is left to its icon
}};

const Json* usable(const Json& variables, std::string_view name)
{
    if (name.empty()) return nullptr;
    const auto it = variables.find(name);
    return it == variables.end() || it->is_null() || !it->is_array() ? nullptr : &*it;
}

double numberAt(const Json& values, std::size_t i)
{
    return i < values.size() && values[i].is_number() ? values[i].get<double>() : 0.0;
}

std::optional<ComputedAmountValues> valuesOf(const KnownAmount& amount, const Json& variables)
{
    const Json* first = usable(variables, amount.parts[0].variable);
    const Json* second = usable(variables, amount.parts[1].variable);
    const Json* factor = usable(variables, amount.factor);
    if (!first || (!amount.parts[1].variable.empty() && !second) || (!amount.factor.empty() && !factor))
        return std::nullopt;
    ComputedAmountValues result{std::vector<double>(first->size()), amount.statRatio};
    for (std::size_t i = 0; i < result.values.size(); ++i) {
        double value = numberAt(*first, i) * amount.parts[0].scale;
        if (second) value += numberAt(*second, i) * amount.parts[1].scale;
        if (factor) value *= numberAt(*factor, i);
        result.values[i] = value;
    }
    return result;
}

} // namespace

std::optional<ComputedAmountValues> computedAmount(std::string_view name, const Json& variables)
{
    if (!variables.is_object()) return std::nullopt;
    for (const KnownAmount& amount : knownAmounts) {
        if (amount.name != name) continue;
        if (auto found = valuesOf(amount, variables)) return found;
    }
    return std::nullopt;
}

} // namespace qorvid::data
