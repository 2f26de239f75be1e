#include "palette/rows/row_styles.h"

#include "data/asset_paths.h"
#include "data/named_colors.h"
#include "data/record.h"
#include "data/stat_presentation.h"
#include "data/text_case.h"
#include "palette/presentation/record_members.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

namespace qorvid::palette::styles {

namespace {

std::array<unsigned, 3> channelsOf(std::string_view color)
{
    std::array<unsigned, 3> rgb{0, 0, 0};
    const std::string text(color);
    if (color.starts_with('#') && color.size() == 7)
        std::sscanf(text.c_str() + 1, "%2x%2x%2x", &rgb[0], &rgb[1], &rgb[2]);
    else
        std::sscanf(text.c_str(), "rgb(%u, %u, %u)", &rgb[0], &rgb[1], &rgb[2]);
    return rgb;
}

struct TierColor {
    std::string_view tier;
    std::string_view color;
};
constexpr std::array<TierColor, 3> subfilterTierColors{{
    {"silver", colors::tierSilver},
    {"gold", colors::yellow500Classic},
    {"prismatic", colors::purple500Classic},
}};

} // namespace

std::string qmlColor(std::string_view color, double opacity)
{
    const std::array<unsigned, 3> rgb = channelsOf(color);
    const int alpha = static_cast<int>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255));
    char out[10];
    std::snprintf(out, sizeof out, "#%02x%02x%02x%02x", alpha, rgb[0], rgb[1], rgb[2]);
    return out;
}

std::string qmlColor(Color color)
{
    if (color.opacity >= 1.0) return std::string(color.rgb);
    return qmlColor(color.rgb, color.opacity);
}

std::string subfilterColor(const state::Subfilter& subfilter)
{
    if (const int* cost = std::get_if<int>(&subfilter.value())) return data::costColor(*cost);
    if (subfilter.kind() == state::Subfilter::Kind::TraitType) return std::string(colors::cyan400);
    const std::string& tier = std::get<std::string>(subfilter.value());
    for (const TierColor& t : subfilterTierColors)
        if (t.tier == tier) return std::string(t.color);
    return std::string(subfilterTierColors.front().color);
}

namespace {

// A pill whose fill is its color at 20 % and whose border is the same color at 30 %.
constexpr PillStyle tinted(std::string_view color, std::string_view text)
{
    return {{color, 0.2}, {text}, {color, 0.3}};
}
// A badge whose fill is its color at 20 % and whose border is the color itself.
constexpr PillStyle framed(std::string_view color, std::string_view text)
{
    return {{color, 0.2}, {text}, {color}};
}

constexpr std::array<std::pair<std::string_view, PillStyle>, 3> augmentTiers{{
    {"silver", tinted(colors::gray500, colors::gray300)},
    {"gold", tinted(colors::yellow500, colors::yellow400)},
    {"prismatic", tinted(colors::purple500Classic, colors::purple400Classic)},
}};

constexpr std::array<std::pair<std::string_view, PillStyle>, 5> ratings{{
    {"S", framed(colors::yellow500, colors::yellow400)},
    {"A", framed(colors::blue500, colors::blue400)},
    {"B", framed(colors::green500, colors::green400)},
    {"C", framed(colors::slate500, colors::slate400)},
    {"D", framed(colors::red500, colors::red400)},
}};

constexpr std::array<std::pair<std::string_view, Gradient>, 5> compTiers{{
    {"S", {{colors::compTierSBottom}, {colors::compTierSTop}}},
    {"A", {{colors::compTierABottom}, {colors::compTierATop}}},
    {"B", {{colors::compTierBBottom}, {colors::compTierBTop}}},
    {"C", {{colors::compTierCBottom}, {colors::compTierCTop}}},
    {"X", {{colors::compTierXBottom}, {colors::compTierXTop}}},
}};

constexpr std::array<std::pair<std::string_view, CategoryStyle>, 6> categories{{
    {"Stats", {{colors::blue400}, tinted(colors::blue500, colors::blue300)}},
    {"Guides", {{colors::green400}, tinted(colors::green500, colors::green300)}},
    {"Official", {{colors::purple400}, tinted(colors::purple500, colors::purple300)}},
    {"Tools", {{colors::orange400}, tinted(colors::orange500, colors::orange300)}},
    {"Community", {{colors::rose400}, tinted(colors::rose500, colors::rose300)}},
    {"Streamers", {{colors::red400}, tinted(colors::red500, colors::red300)}},
}};

constexpr std::array<std::string_view, 5> portraitCostColors{colors::gray400, colors::green400, colors::blue400,
                                                             colors::purple400, colors::yellow400};
constexpr Color portraitOtherCost{colors::slate700};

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

PillStyle kindPill() { return {{colors::slate800}, {colors::slate400}, {colors::slate800, 0.0}}; }
PillStyle highlightedGameInfoPill() { return {{colors::slate700}, {colors::slate200}, {colors::slate700, 0.0}}; }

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

Color portraitCostColor(double cost)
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
