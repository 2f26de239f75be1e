#include "data/ability_tables.h"

namespace qorvid::data {

const std::vector<std::pair<std::string_view, std::string_view>>& keywordGlossary()
{
    static const std::vector<std::pair<std::string_view, std::string_view>> glossary{
        {"Burn", "Deals a percent of the target's max Health as true damage every second"},
        {"Wound", "Reduces healing received"},
        {"Shred", "Reduce Magic Resist"},
        {"Mana Reave", "Increase maximum Mana until the next cast"},
        {"Omnivamp", "Heal for some of damage dealt"},
        {"Sunder", "Reduce Armor"},
        {"Stun", "Cannot move, attack, or cast Abilities"},
        {"Chill", "Reduce Attack Speed"},
        {"Taunt", "Enemies that are able and in range must attack the taunter"},
    };
    return glossary;
}

const std::vector<std::string_view>& suppressedScaleStats()
{
    static const std::vector<std::string_view> stats{
        "AD", "AP", "Armor", "MR", "Health", "Mana", "Souls", "AttackSpeed", "CritChance", "CritDamage", "Range",
    };
    return stats;
}

} // namespace qorvid::data
