#include "data/scaling_values.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using qorvid::data::Json;
namespace d = qorvid::data;

namespace {

struct Lookup {
    const char* what;
    const char* name;
    const char* variables;
    std::optional<std::vector<double>> values;  // nothing: not found
    bool isPercent = false;
};

void PrintTo(const Lookup& c, std::ostream* out) { *out << c.what; }

class FindScalingValues : public testing::TestWithParam<Lookup> {};

TEST_P(FindScalingValues, ResolvesTheName)
{
    const Lookup& c = GetParam();
    const auto found = d::findScalingValues(c.name, Json::parse(c.variables));
    ASSERT_EQ(found.has_value(), c.values.has_value()) << c.what;
    if (!found) return;
    EXPECT_EQ(found->values, *c.values) << c.what;
    EXPECT_EQ(found->isPercent, c.isPercent) << c.what;
}

TEST(FindScalingValues, NamesTheVariableItFound)
{
    EXPECT_EQ(d::findScalingValues("ModifiedDamage", Json::parse(R"({"Damage": [0, 1]})"))->key, "Damage");
    EXPECT_EQ(d::findScalingValues("ModifiedRange", Json::parse(R"({"HexRange": [2]})"))->key, "HexRange");
}

const Lookup lookups[] = {
    {"exact name", "Damage", R"({"Damage": [0, 1, 2, 3]})", std::vector<double>{0, 1, 2, 3}, false},
    {"exact percent-like name", "BonusRatio", R"({"BonusRatio": [0, 1, 2, 3]})", std::vector<double>{0, 1, 2, 3}, true},
    {"null value does not qualify", "Damage", R"({"Damage": null, "OtherDamage": [1]})", std::vector<double>{1}, false},
    {"Modified prefix removed", "ModifiedDamage", R"({"Other": [9], "Damage": [0, 325, 455, 650]})",
     std::vector<double>{0, 325, 455, 650}, false},
    {"Modified, Total and Bonus removed in order", "ModifiedTotalBonusArmor", R"({"Armor": [5]})", std::vector<double>{5}, false},
    {"damage rule avoids Passive keys", "ModifiedSpellDamage", R"({"PassiveDamage": [1], "ActiveDamage": [2]})",
     std::vector<double>{2}, false},
    {"damage rule falls back to Passive keys", "ModifiedSpellDamage", R"({"PassiveDamage": [1]})", std::vector<double>{1}, false},
    {"damage rule skips per-soul and per-second keys", "ModifiedSpellDamage", R"({"DamagePerSecond": [1], "DamagePerSoul": [2], "FlatDamage": [3]})",
     std::vector<double>{3}, false},
    {"shield rule avoids durations and percents", "ModifiedShield",
     R"({"ShieldDuration": [1], "PercentShield": [2], "ShieldAmount": [3]})", std::vector<double>{3}, false},
    {"health drain prefers Passive", "ModifiedHealthDrain", R"({"ActiveDamage": [1], "PassiveDamage": [2]})",
     std::vector<double>{2}, false},
    {"heal rule takes the first key with Heal", "ModifiedHeal",
     R"({"PercentHealthDamage": [0, 1], "FlatDamage": [2], "HealPerSoulBreakpoint": [3], "APHeal": [4]})",
     std::vector<double>{0, 1}, true},
    {"duration rule falls back to Timer", "ModifiedDuration", R"({"StunTimer": [2]})", std::vector<double>{2}, false},
    {"a key ending with the name", "ModifiedRange", R"({"HexRange": [2]})", std::vector<double>{2}, false},
    {"a capitalised word of three letters or more", "ModifiedNumMissiles", R"({"MissilesFired": [4]})",
     std::vector<double>{4}, false},
    {"an empty base: every key ends with it, the first is taken", "ModifiedTotalBonus",
     R"({"Skipped": null, "Duration": [0, 4, 4, 4], "Damage": [1]})", std::vector<double>{0, 4, 4, 4}, false},
    {"a computed amount's flat base, base first", "ModifiedAttackSpeed",
     R"({"SoulsForAttackSpeed": [0, 6, 6, 6], "BaseAttackSpeed": [0, 10, 10, 10]})", std::vector<double>{0, 10, 10, 10}, false},
    {"a computed amount's flat base, base last", "ModifiedBiteDamage",
     R"({"BiteDamageHealth": [0, 0.03, 0.03, 0.03], "BiteDamageBase": [0, 100, 150, 2000]})",
     std::vector<double>{0, 100, 150, 2000}, false},
    {"a known amount without its factor falls back to the rules", "ModifiedSlamDamage",
     R"({"BiteDamageBase": [0, 100, 150]})", std::vector<double>{0, 100, 150}, false},
    {"Durability is the game's damage reduction", "ModifiedDurability", R"({"Duration": [0, 4], "DR": [0, 0.15]})",
     std::vector<double>{0, 0.15}, false},
    {"Defenses are the game's resists", "ModifiedDefenses", R"({"Resists": [0, 100, 110, 400]})",
     std::vector<double>{0, 100, 110, 400}, false},
    {"an amount is never a ratio of another stat", "ModifiedHeal",
     R"({"PercentHealthHeal": [0, 0.07, 0.07, 0.07], "APHeal": [0, 200, 240, 280]})", std::vector<double>{0, 200, 240, 280}, false},
    {"a duration may be below one", "ModifiedDuration", R"({"StunDuration": [0, 0.75, 0.75, 0.75]})",
     std::vector<double>{0, 0.75, 0.75, 0.75}, false},
    {"the named part's own amount first", "ModifiedRockDamage",
     R"({"SlamDamageBase": [0, 150], "RockDamageMultiplier": [0, 2], "RockDamageAD": [0, 200]})", std::vector<double>{0, 200}, false},
    {"non-number entries read as 0", "Damage", R"({"Damage": [0, null, "x", 5]})", std::vector<double>{0, 0, 0, 5}, false},
    {"nothing fits", "ModifiedXy", R"({"Damage": [1]})", std::nullopt},
    {"variables that are not a map", "Damage", R"([1, 2])", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Cases, FindScalingValues, testing::ValuesIn(lookups));

TEST(IsPercentLike, NamesWithPercentRatioFalloffOrBonus)
{
    for (const char* name : {"BonusAD", "SplitPercentDamage", "AttackRatio", "FalloffDamage"}) EXPECT_TRUE(d::isPercentLike(name)) << name;
    for (const char* name : {"Damage", "Duration", "percent"}) EXPECT_FALSE(d::isPercentLike(name)) << name;
}

} // namespace
