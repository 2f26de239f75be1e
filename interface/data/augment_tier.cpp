#include "data/augment_tier.h"

#include <array>

namespace qorvid::data {

namespace {

constexpr std::array<std::string_view, 3> tiers{"silver", "gold", "prismatic"};

bool isLowerOrSeparator(char c) { return (c >= 'a' && c <= 'z') || c == '_' || c == '-'; }

} // namespace

std::optional<std::string_view> augmentTierOfArt(std::string_view assetPath)
{
    std::string_view stem = assetPath.substr(assetPath.find_last_of("/\\") + 1);
    stem = stem.substr(0, stem.find('.'));
    if (stem.empty()) return std::nullopt;
    // A digit 1 to 3 that ends a word ("Exiles2", "Missing-T3"), not the end of a longer number.
    const char last = stem.back();
    if (last >= '1' && last <= '3') {
        if (stem.size() >= 2 && stem[stem.size() - 2] >= '0' && stem[stem.size() - 2] <= '9') return std::nullopt;
        return tiers[static_cast<std::size_t>(last - '1')];
    }
    // One to three capital I after a separator or a lower-case letter ("Feast_I", "TitanIII").
    std::size_t numerals = 0;
    while (numerals < stem.size() && stem[stem.size() - 1 - numerals] == 'I') ++numerals;
    if (numerals == 0 || numerals > 3 || numerals == stem.size() || !isLowerOrSeparator(stem[stem.size() - 1 - numerals]))
        return std::nullopt;
    return tiers[numerals - 1];
}

} // namespace qorvid::data
