#include "data/computed_amounts.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using qorvid::data::AmountPart;
using qorvid::data::Json;
namespace d = qorvid::data;

namespace {

struct PartsCase {
    const char* what;
    const char* name;
    const char* variables;
    std::optional<std::vector<AmountPart>> parts; // nothing: no computed amount
};

void PrintTo(const PartsCase& c, std::ostream* out) { *out << c.what; }

class ComputedAmountParts : public testing::TestWithParam<PartsCase> {};

TEST_P(ComputedAmountParts, KeepsUnlikePartsApart)
{
    const PartsCase& c = GetParam();
    EXPECT_EQ(d::computedAmountParts(c.name, Json::parse(c.variables)), c.parts) << c.what;
}

using Parts = std::vector<AmountPart>;

const PartsCase partsCases[] = {
    {"an attack damage part in percent and an ability power part", "TotalDamage",
     R"({"ADDamage": [0, 475, 715, 1105], "APDamage": [0, 40, 60, 100]})",
     Parts{{"ADDamage", {0, 475, 715, 1105}, "ad", true}, {"APDamage", {0, 40, 60, 100}, "ap", false}}},
    {"one attack damage part alone", "ModifiedDamage", R"({"ADDamage": [0, 100, 150, 1700], "Duration": [0, 3]})",
     Parts{{"ADDamage", {0, 100, 150, 1700}, "ad", true}}},
    {"a flat part the table names as ability power", "ModifiedDamage", R"({"ADDamage": [0, 120], "BaseDamage": [0, 10]})",
     Parts{{"ADDamage", {0, 120}, "ad", true}, {"BaseDamage", {0, 10}, "ap", false}}},
    {"a flat amount is taken over a bonus", "ModifiedDamage", R"({"BonusAPDamage": [0, 50], "BaseDamage": [0, 70]})",
     Parts{{"BaseDamage", {0, 70}, "", false}}},
    {"a share of the hit scales each part", "ModifiedDamage",
     R"({"APDamage": [0, 20, 30], "ADDamage": [0, 135, 195], "AOEPercent": [0, 0.5, 0.5]})",
     Parts{{"ADDamage", {0, 67.5, 97.5}, "ad", true}, {"APDamage", {0, 10, 15}, "ap", false}}},
    {"a multiple of another hit", "ModifiedSlamDamage", R"({"BiteDamageBase": [0, 100, 150], "SlamDamageMultiplier": [0, 2, 2]})",
     Parts{{"BiteDamageBase", {0, 200, 300}, "", false}}},
    {"a multiple of Armor reads in percent", "TotalDamage", R"({"PercentArmorDamage": [0, 1.8, 2.7]})",
     Parts{{"PercentArmorDamage", {0, 180, 270}, "armor", true}}},
    {"the parts the amount's name holds a stat in", "ModifiedRockDamage",
     R"({"SlamDamageBase": [0, 150], "RockDamageAD": [0, 200], "RockDamageAP": [0, 20]})",
     Parts{{"RockDamageAD", {0, 200}, "ad", true}, {"RockDamageAP", {0, 20}, "ap", false}}},
    {"a share of Health, then the flat amount it adds to", "ModifiedBiteDamage",
     R"({"BiteDamageHealth": [0, 0.03, 0.03, 0.03], "BiteDamageBase": [0, 100, 150, 2000]})",
     Parts{{"BiteDamageHealth", {0, 3, 3, 3}, "health", true}, {"BiteDamageBase", {0, 100, 150, 2000}, "", false}}},
    {"multiples of Magic Resist and Armor", "ModifiedActiveDamage", R"({"ActiveMRDamage": [0, 3.5], "ActiveARDamage": [0, 1.5]})",
     Parts{{"ActiveMRDamage", {0, 350}, "mr", true}, {"ActiveARDamage", {0, 150}, "armor", true}}},
    {"an attack damage share written as a fraction", "ModifiedBasicAttackDamage",
     R"({"BAPercentAD": [0, 1, 1, 1], "BAPercentAP": [0, 40, 65, 500]})",
     Parts{{"BAPercentAD", {0, 100, 100, 100}, "ad", true}, {"BAPercentAP", {0, 40, 65, 500}, "ap", false}}},
    {"a count only the champion's own names tell", "TotalNumberOfSpears",
     R"({"SpearsPerBreakpoint": [0, 1], "BaseSpears": [0, 20]})", Parts{{"BaseSpears", {0, 20}, "", false}}},
    {"a variable of the name itself is no computed amount", "TotalDamage", R"({"TotalDamage": [0, 1], "ADDamage": [0, 2]})",
     std::nullopt},
    {"nor one of the name without its prefix", "ModifiedHeal", R"({"Heal": [0, 95], "APHeal": [0, 10]})", std::nullopt},
    {"a known amount without its factor", "ModifiedAcidDamage", R"({"Damage": [0, 5]})", std::nullopt},
    {"nothing fits", "ModifiedXy", R"({"Damage": [1]})", std::nullopt},
    {"variables that are not a map", "TotalDamage", R"([1, 2])", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Cases, ComputedAmountParts, testing::ValuesIn(partsCases));

TEST(StatOfVariable, ReadsTheStatAVariableNameHolds)
{
    const struct {
        const char* name;
        const char* stat;
    } cases[] = {
        {"ADDamage", "ad"},
        {"RockDamageAP", "ap"},
        {"FireDamagetADDamagePerSecond", "ad"},
        {"BAPercentAP", "ap"},
        {"ActiveARDamage", "armor"},
        {"ArmorDamage", "armor"},
        {"PassiveMRRatio", "mr"},
        {"PercentMaximumHealthDamage", "health"},
        {"Damage", ""},
        {"AOEDamageMultiplier", ""},
        {"ADDITIONAL", ""},
        {"HeadDamage", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(d::statOfVariable(c.name), c.stat) << c.name;
}

} // namespace
