#include "palette/detail/detail_styles.h"

#include "data/named_colors.h"

namespace qorvid::palette::styles {

PillStyle augmentDetailTierChip(std::string_view tier)
{
    if (tier == "prismatic") return {{colors::black, 0}, {colors::cyan400}, {colors::cyan500}};
    if (tier == "gold") return {{colors::black, 0}, {colors::yellow400}, {colors::yellow500}};
    if (tier == "silver") return {{colors::black, 0}, {colors::gray300}, {colors::gray400}};
    return {{colors::black, 0}, {colors::gray400}, {colors::gray500}};
}

std::optional<PillStyle> augmentDetailRatingChip(std::string_view rating)
{
    if (rating == "S") return PillStyle{{colors::yellow500, 0.2}, {colors::yellow400}, {colors::yellow500}};
    if (rating == "A") return PillStyle{{colors::blue500, 0.2}, {colors::blue400}, {colors::blue500}};
    if (rating == "B") return PillStyle{{colors::green500, 0.2}, {colors::green400}, {colors::green500}};
    if (rating == "C") return PillStyle{{colors::gray500, 0.2}, {colors::gray400}, {colors::gray500}};
    if (rating == "D") return PillStyle{{colors::red500, 0.2}, {colors::red400}, {colors::red500}};
    return std::nullopt;
}

PillStyle compDetailTierChip(std::string_view tier)
{
    if (tier == "S") return {{colors::red500, 0.2}, {colors::red400}, {colors::black, 0}};
    if (tier == "A") return {{colors::blue500, 0.2}, {colors::blue400}, {colors::black, 0}};
    if (tier == "B") return {{colors::green500, 0.2}, {colors::green400}, {colors::black, 0}};
    return {{colors::gray500, 0.2}, {colors::gray400}, {colors::black, 0}};
}

PillStyle plainDetailChip() { return {{colors::slate700}, {colors::slate300}, {colors::black, 0}}; }

PillStyle carryPill() { return {{colors::blue600, 0.2}, {colors::blue400}, {colors::blue500, 0.3}}; }

PillStyle activeTraitChip(int level)
{
    if (level >= 3) return {{colors::cyan500, 0.4}, {colors::white}, {colors::cyan400, 0.6}};
    if (level == 2) return {{colors::yellow500, 0.4}, {colors::white}, {colors::yellow400, 0.6}};
    return {{colors::gray500, 0.4}, {colors::white}, {colors::gray400, 0.6}};
}

} // namespace qorvid::palette::styles
