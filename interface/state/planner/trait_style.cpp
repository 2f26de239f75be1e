#include "state/planner/trait_style.h"

#include <array>

namespace qorvid::state::planner {

namespace {

struct StyleEntry {
    int number;
    TraitStyle style;
    std::string_view name;
    int rank;
};

constexpr std::array styleTable{
    StyleEntry{1, TraitStyle::Bronze, "bronze", 2},
    StyleEntry{3, TraitStyle::Silver, "silver", 3},
    StyleEntry{5, TraitStyle::Gold, "gold", 4},
    StyleEntry{6, TraitStyle::Prismatic, "prismatic", 5},
    StyleEntry{4, TraitStyle::Unique, "unique", 1},
};

} // namespace

TraitStyle traitStyleOf(int styleNumber)
{
    for (const StyleEntry& entry : styleTable)
        if (entry.number == styleNumber) return entry.style;
    return TraitStyle::None;
}

std::string_view traitStyleName(TraitStyle style)
{
    for (const StyleEntry& entry : styleTable)
        if (entry.style == style) return entry.name;
    return {};
}

int traitStyleRank(TraitStyle style)
{
    for (const StyleEntry& entry : styleTable)
        if (entry.style == style) return entry.rank;
    return 0;
}

} // namespace qorvid::state::planner
