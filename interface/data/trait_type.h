#pragma once

#include <array>
#include <string_view>

namespace qorvid::data {

// A trait's kind as the set data stores it (`type`) and as the player reads it.
struct TraitType {
    std::string_view id;
    std::string_view label;
};

// Regions are origins; a unique trait belongs to one champion; a team-up pairs two named champions.
inline constexpr std::array<TraitType, 4> traitTypes{{
    {"origin", "Origin"},
    {"class", "Class"},
    {"unique", "Unique"},
    {"teamup", "Team-up"},
}};

// The label of a trait type ("Team-up" for "teamup"); empty for a type the set does not know.
constexpr std::string_view traitTypeLabel(std::string_view id)
{
    for (const TraitType& type : traitTypes)
        if (type.id == id) return type.label;
    return {};
}

} // namespace qorvid::data
