#include "data/ability_text_style.h"

#include "data/named_colors.h"

#include <array>

namespace qorvid::data {

const std::vector<std::pair<std::string_view, std::string_view>>& damageColors()
{
    static const std::vector<std::pair<std::string_view, std::string_view>> colors{
        {"magicDamage", colors::gameMagicDamage},
        {"physicalDamage", colors::gamePhysicalDamage},
        {"trueDamage", colors::white},
        {"health", colors::gameHealth},
        {"mana", colors::gameMana},
        {"armor", colors::gameArmor},
        {"magicResist", colors::gameMagicResist},
    };
    return colors;
}

std::string_view damageColor(std::string_view name)
{
    for (const auto& [key, color] : damageColors())
        if (key == name) return color;
    return {};
}

namespace {
// A segment's stat and the damageColors entry it is drawn in; attack speed shares armour's gold.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> statColorNames{{
    {"ap", "magicDamage"}, {"ad", "physicalDamage"}, {"health", "health"}, {"armor", "armor"},
    {"mr", "magicResist"}, {"mana", "mana"},         {"attackspeed", "armor"},
}};

// A scaling indicator's stat and its statIcons key.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> statIconKeys{{
    {"ap", "ap"}, {"ad", "ad"}, {"armor", "armor"}, {"mr", "magicResist"},
    {"health", "health"}, {"mana", "mana"}, {"attackspeed", "attackSpeed"},
}};

template <std::size_t N>
std::string_view lookUp(const std::array<std::pair<std::string_view, std::string_view>, N>& table, std::string_view key)
{
    for (const auto& [from, to] : table)
        if (from == key) return to;
    return {};
}
} // namespace

std::string_view segmentColor(const TextSegment& segment)
{
    switch (segment.type) {
    case SegmentType::Damage: return damageColor(segment.damageType + "Damage");
    case SegmentType::Heal:
    case SegmentType::Bonus:
        if (const std::string_view name = lookUp(statColorNames, segment.scaleStat); !name.empty())
            return damageColor(name);
        return damageColor(segment.type == SegmentType::Bonus ? "trueDamage" : "health");
    case SegmentType::Text:
    case SegmentType::ScalingIndicator: return {};
    }
    return {};
}

std::string_view indicatorIconKey(std::string_view stat) { return lookUp(statIconKeys, stat); }

} // namespace qorvid::data
