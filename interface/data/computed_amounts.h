#pragma once

#include "data/json.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qorvid::data {

// One part of an ability amount as the game's tooltip shows it: its per-star values (indexed as the
// ability's variables), the stat it scales with ("ad", "ap", "health", "armor", "mr"; empty for none) and
// whether it reads as a percentage ("475%" of Attack Damage, "2%" of max Health).
struct AmountPart {
    std::string variable; // the game's variable the values come from
    std::vector<double> values;
    std::string stat;
    bool percent = false;

    bool operator==(const AmountPart&) const = default;
};

// The stat a variable's name says it scales with: "ADDamage" and "RockDamageAD" scale with Attack
// Damage, "APDamage" with Ability Power, "ArmorDamage" with Armor, "PercentHealthHeal" with max Health.
// Empty when the name names none.
std::string statOfVariable(std::string_view name);

// The parts of a computed amount, each from one of the game's variables (times a factor the game applies
// to the whole amount, such as a later wave's share), never added together: the Attack Damage part and the
// Ability Power part of a hit stay apart. Known amounts (a table of the game's variable names; each applies
// only when the ability has every variable it needs) come first; otherwise the variables whose name is the
// amount's name with a stat in it ("RockDamageAD" and "RockDamageAP" of "ModifiedRockDamage", "ADDamage" of
// "TotalDamage"). Nothing when the name is itself a variable or no part is found.
std::optional<std::vector<AmountPart>> computedAmountParts(std::string_view name, const Json& variables);

} // namespace qorvid::data
