#include "palette/rows/row_styles.h"

#include "data/asset_paths.h"
#include "data/record.h"
#include "data/stat_presentation.h"
#include "data/text_case.h"
#include "palette/rows/record_members.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

namespace qorvid::palette::styles {

namespace {

std::array<unsigned, 3> channelsOf(std::string_view colour)
{
    std::array<unsigned, 3> rgb{0, 0, 0};
    const std::string text(colour);
    if (colour.starts_with('#') && colour.size() == 7)
        std::sscanf(text.c_str() + 1, "%2x%2x%2x", &rgb[0], &rgb[1], &rgb[2]);
    else
        std::sscanf(text.c_str(), "rgb(%u, %u, %u)", &rgb[0], &rgb[1], &rgb[2]);
    return rgb;
}

struct TierColour {
    std::string_view tier;
    std::string_view colour;
};
constexpr std::array<TierColour, 3> subfilterTierColours{{
    {"silver", "rgb(181, 181, 181)"},
    {"gold", "rgb(234, 179, 8)"},
    {"prismatic", "rgb(168, 85, 247)"},
}};

} // namespace

std::string qmlColor(std::string_view colour, double opacity)
{
    const std::array<unsigned, 3> rgb = channelsOf(colour);
    const int alpha = static_cast<int>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255));
    char out[10];
    std::snprintf(out, sizeof out, "#%02x%02x%02x%02x", alpha, rgb[0], rgb[1], rgb[2]);
    return out;
}

std::string qmlColor(Colour colour)
{
    if (colour.opacity >= 1.0) return std::string(colour.rgb);
    return qmlColor(colour.rgb, colour.opacity);
}

std::string subfilterColor(const state::Subfilter& subfilter)
{
    if (const int* cost = std::get_if<int>(&subfilter.value())) return data::costColor(*cost);
    const std::string& tier = std::get<std::string>(subfilter.value());
    for (const TierColour& t : subfilterTierColours)
        if (t.tier == tier) return std::string(t.colour);
    return std::string(subfilterTierColours.front().colour);
}

namespace {

// A pill whose fill is its colour at 20 % and whose border is the same colour at 30 %.
constexpr PillStyle tinted(std::string_view colour, std::string_view text)
{
    return {{colour, 0.2}, {text}, {colour, 0.3}};
}
// A badge whose fill is its colour at 20 % and whose border is the colour itself.
constexpr PillStyle framed(std::string_view colour, std::string_view text)
{
    return {{colour, 0.2}, {text}, {colour}};
}

constexpr std::array<std::pair<std::string_view, PillStyle>, 3> augmentTiers{{
    {"silver", tinted("#6a7282", "#d1d5dc")},
    {"gold", tinted("#f0b100", "#fdc700")},
    {"prismatic", tinted("#a855f7", "#c084fc")},
}};

constexpr std::array<std::pair<std::string_view, PillStyle>, 5> ratings{{
    {"S", framed("#f0b100", "#fdc700")},
    {"A", framed("#2b7fff", "#51a2ff")},
    {"B", framed("#00c950", "#05df72")},
    {"C", framed("#62748e", "#90a1b9")},
    {"D", framed("#fb2c36", "#ff6467")},
}};

constexpr std::array<std::pair<std::string_view, Gradient>, 5> compTiers{{
    {"S", {{"#fb1737"}, {"#fe3e4b"}}},
    {"A", {{"#fd551b"}, {"#ff8d1b"}}},
    {"B", {{"#ffd201"}, {"#f2e82f"}}},
    {"C", {{"#64fc0e"}, {"#b7ff3b"}}},
    {"X", {{"#00e7ff"}, {"#12ffdd"}}},
}};

constexpr std::array<std::pair<std::string_view, CategoryStyle>, 6> categories{{
    {"Stats", {{"#51a2ff"}, tinted("#2b7fff", "#8ec5ff")}},
    {"Guides", {{"#05df72"}, tinted("#00c950", "#7bf1a8")}},
    {"Official", {{"#c27aff"}, tinted("#ad46ff", "#dab2ff")}},
    {"Tools", {{"#ff8904"}, tinted("#ff6900", "#ffb86a")}},
    {"Community", {{"#ff637e"}, tinted("#ff2056", "#ffa1ad")}},
    {"Streamers", {{"#ff6467"}, tinted("#fb2c36", "#ffa2a2")}},
}};

constexpr std::array<std::string_view, 5> portraitCostColors{"#99a1af", "#05df72", "#51a2ff", "#c27aff", "#fdc700"};
constexpr Colour portraitOtherCost{"#314158"};

constexpr std::array<std::pair<std::string_view, PortraitSize>, 3> portraitSizes{{
    {"sm", {40, 12, 13}},
    {"md", {48, 16, 16}},
    {"lg", {64, 20, 21}},
}};

constexpr std::array<std::pair<std::string_view, int>, 3> itemIconSizes{{{"sm", 40}, {"md", 48}, {"lg", 96}}};

// Items framed as mythic: their lower-cased id contains one of these.
constexpr std::array<std::string_view, 5> mythicNameParts{"infinity", "edge", "deathblade", "rabadons", "titans"};

template <typename Table>
auto find(const Table& table, std::string_view key) -> const decltype(table[0].second)*
{
    for (const auto& [name, value] : table)
        if (name == key) return &value;
    return nullptr;
}

} // namespace

PillStyle kindPill() { return {{"#1d293d"}, {"#90a1b9"}, {"#1d293d", 0.0}}; }
PillStyle highlightedGameInfoPill() { return {{"#314158"}, {"#e2e8f0"}, {"#314158", 0.0}}; }

PillStyle augmentTierStyle(std::string_view tier)
{
    const PillStyle* style = find(augmentTiers, tier);
    return style ? *style : augmentTiers[0].second;
}

std::optional<PillStyle> ratingBadgeStyle(std::string_view rating)
{
    const PillStyle* style = find(ratings, rating);
    return style ? std::optional(*style) : std::nullopt;
}

std::optional<Gradient> compTierGradient(std::string_view tier)
{
    const Gradient* gradient = find(compTiers, tier);
    return gradient ? std::optional(*gradient) : std::nullopt;
}

CategoryStyle resourceCategoryStyle(std::string_view category)
{
    const CategoryStyle* style = find(categories, category);
    return style ? *style : CategoryStyle{unknownCategoryIcon, kindPill()};
}

Colour portraitCostColor(double cost)
{
    for (std::size_t i = 0; i < portraitCostColors.size(); ++i)
        if (cost == static_cast<double>(i + 1)) return {portraitCostColors[i]};
    return portraitOtherCost;
}

PortraitSize portraitSize(std::string_view size)
{
    const PortraitSize* found = find(portraitSizes, size);
    return found ? *found : portraitSizes[1].second;
}

int itemIconSize(std::string_view size)
{
    const int* found = find(itemIconSizes, size);
    return found ? *found : itemIconSizes[1].second;
}

std::string_view itemBorderTreatment(std::string_view itemId, bool isRadiant)
{
    if (itemId.find("artifact") != std::string_view::npos) return data::assets::ornnBorderPath;
    if (isRadiant) return data::assets::prismaticBorderPath;
    const std::string lower = data::toLower(itemId);
    for (const std::string_view part : mythicNameParts)
        if (lower.find(part) != std::string::npos) return data::assets::mythicBorderPath;
    return {};
}

std::string_view itemBorderTreatment(const data::Json& item)
{
    return itemBorderTreatment(data::recordId(item), isTrue(item, "isRadiant"));
}

} // namespace qorvid::palette::styles
