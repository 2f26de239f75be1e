#include "data/item_stats.h"

#include <gtest/gtest.h>

#include <ostream>

using qorvid::data::Json;
namespace d = qorvid::data;

namespace {

struct StatCase {
    const char* what;
    const char* text;
    const char* rawStats; // JSON, or nullptr for none
    const char* expected; // JSON object, keys in order
};

std::ostream& operator<<(std::ostream& out, const StatCase& c) { return out << c.what; }

class ItemStatExtraction : public testing::TestWithParam<StatCase> {};

TEST_P(ItemStatExtraction, GivesTheExpectedStatsInOrder)
{
    const StatCase& c = GetParam();
    const Json raw = c.rawStats ? Json::parse(c.rawStats) : Json();
    const Json stats = d::extractItemStats(c.text, c.rawStats ? &raw : nullptr);
    EXPECT_EQ(stats.dump(), Json::parse(c.expected).dump()) << c.what;
}

const StatCase rawMapCases[] = {
    {"infinity edge: fraction AD scaled, crit kept, unknown ignored", "",
     R"({"AD": 0.3499999940395355, "CritChance": 35, "CritDamageToGive": 0.10000000149011612})", R"({"ad": 35, "crit": 35})"},
    {"deathcap: hashed names ignored, bonus damage scaled", "",
     R"({"AP": 50, "{1543aa48}": 0.15000000596046448, "BonusDamage": 0.15000000596046448})", R"({"ap": 50, "damageAmp": 15})"},
    {"keys in the order found", "", R"({"AS": 0.15, "AP": 15, "AD": 0.15, "DamageAmp": 0.15})",
     R"({"as": 15, "ap": 15, "ad": 15, "damageAmp": 15})"},
    {"only mana regen mapped", "", R"({"APPercent": 0.20000000298023224, "ManaRegen": 1})", R"({"manaRegen": 1})"},
    {"fraction attack speed is scaled", "", R"({"AS": 0.2})", R"({"as": 20})"},
    {"percent attack speed stays", "", R"({"AS": 20})", R"({"as": 20})"},
    {"ability power is never scaled", "", R"({"AP": 0.2})", R"({"ap": 0})"},
    {"negative values are below ten", "", R"({"AD": -0.5})", R"({"ad": -50})"},
    {"exactly ten is not scaled", "", R"({"AD": 10})", R"({"ad": 10})"},
    {"rounding is half up", "", R"({"Health": 150.5, "Armor": 20.49, "MagicResist": -2.5})",
     R"({"hp": 151, "armor": 20, "mr": -2})"},
    {"zero is stored", "", R"({"Mana": 0})", R"({"mana": 0})"},
    {"every mapped name", "",
     R"({"Health": 150, "Armor": 20, "MagicResist": 20, "Mana": 15, "CritChance": 20, "DodgeChance": 10})",
     R"({"hp": 150, "armor": 20, "mr": 20, "mana": 15, "crit": 20, "dodge": 10})"},
    {"a later name of the same key replaces the value in place", "",
     R"({"BonusDamage": 0.1, "AP": 10, "DamageAmp": 0.2})", R"({"damageAmp": 20, "ap": 10})"},
    {"buff damage amp maps to damage amp", "", R"({"BuffDamageAmp": 0.08})", R"({"damageAmp": 8})"},
    {"bloodthirster: omnivamp is a stat, its life steal twin is not", "",
     R"({"AD": 0.15, "MagicResist": 20, "StatOmnivamp": 0.2, "LifeSteal": 20})", R"({"ad": 15, "mr": 20, "omnivamp": 20})"},
    {"striker's flail: a damage amp the description writes holds under a condition",
     "Critical Strikes grant @BuffDamageAmp*100@% Damage Amp for @Duration@ seconds.", R"({"CritChance": 20, "BuffDamageAmp": 0.05})",
     R"({"crit": 20})"},
    {"deathcap: a damage amp the description does not write is a stat", "This humble hat. @DamageAmpBonus@",
     R"({"AP": 50, "BonusDamage": 0.15})", R"({"ap": 50, "damageAmp": 15})"},
    {"values that are not numbers are ignored", "", R"({"AD": "35", "AP": null, "Armor": true, "Mana": [1]})", "{}"},
    {"raw names are case-sensitive", "", R"({"ad": 0.35, "health": 100})", "{}"},
    {"raw map wins over the text", "+15 AD", R"({"AP": 20})", R"({"ap": 20})"},
    {"unknown-only raw map falls back to the text", "+15 Ability Power", R"({"Unknown": 3})", R"({"ap": 15})"},
    {"unknown-only raw map with empty text gives nothing", "", R"({"Unknown": 3})", "{}"},
    {"a raw map that is not an object gives nothing, then the text", "10 armor", "[1, 2]", R"({"armor": 10})"},
};
INSTANTIATE_TEST_SUITE_P(RawMap, ItemStatExtraction, testing::ValuesIn(rawMapCases));

const StatCase textCases[] = {
    {"AD and attack speed with a percent sign", "+15 AD and 20% Attack Speed", nullptr, R"({"ad": 15, "as": 20})"},
    {"digits are read as written", "Gain 1.5 mana per second", nullptr, R"({"mana": 5})"},
    {"empty text gives nothing", "", nullptr, "{}"},
    {"text without stats gives nothing", "Grants an extra trait.", nullptr, "{}"},
    {"keys in table order, not text order", "+20 armor, +10 attack damage", nullptr, R"({"ad": 10, "armor": 20})"},
    {"blanks inside words are optional", "15attackdamage 25 ability  power", nullptr, R"({"ad": 15, "ap": 25})"},
    {"long forms", "300 health, 20 magic resist, 10% critical strike, 5% dodge", nullptr,
     R"({"hp": 300, "mr": 20, "crit": 10, "dodge": 5})"},
    {"short forms", "150 hp 20 mr 15 crit 12as", nullptr, R"({"as": 12, "hp": 150, "mr": 20, "crit": 15})"},
    {"a word must end: 'adx' is no AD", "15 adx 15 ad", nullptr, R"({"ad": 15})"},
    {"a word must end: 'armored' is no armor", "5 armored", nullptr, "{}"},
    {"the first number followed by the word wins", "1 item, 2 AP, 3 AP", nullptr, R"({"ap": 2})"},
    {"a number glued to letters before it still counts", "x12 mana", nullptr, R"({"mana": 12})"},
    {"magic resistance is not magic resist", "20 magic resistance", nullptr, "{}"},
    {"upper case reads like lower case", "+40 HEALTH", nullptr, R"({"hp": 40})"},
    {"percent only where allowed", "10% mana 10% crit", nullptr, R"({"crit": 10})"},
    {"tabs and no-break spaces are blanks", "12\tarmor 7\xC2\xA0mana", nullptr, R"({"armor": 12, "mana": 7})"},
    {"long digit runs stay whole", "12345678901234 hp", nullptr, R"({"hp": 12345678901234})"},
};
INSTANTIATE_TEST_SUITE_P(Text, ItemStatExtraction, testing::ValuesIn(textCases));

} // namespace
