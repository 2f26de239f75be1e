#include "palette/detail/detail_styles.h"

namespace qorvid::palette::styles {

PillStyle augmentDetailTierChip(std::string_view tier)
{
    if (tier == "prismatic") return {{"#000000", 0}, {"#00d3f2"}, {"#00b8db"}};
    if (tier == "gold") return {{"#000000", 0}, {"#fdc700"}, {"#f0b100"}};
    if (tier == "silver") return {{"#000000", 0}, {"#d1d5dc"}, {"#99a1af"}};
    return {{"#000000", 0}, {"#99a1af"}, {"#6a7282"}};
}

std::optional<PillStyle> augmentDetailRatingChip(std::string_view rating)
{
    if (rating == "S") return PillStyle{{"#f0b100", 0.2}, {"#fdc700"}, {"#f0b100"}};
    if (rating == "A") return PillStyle{{"#2b7fff", 0.2}, {"#51a2ff"}, {"#2b7fff"}};
    if (rating == "B") return PillStyle{{"#00c950", 0.2}, {"#05df72"}, {"#00c950"}};
    if (rating == "C") return PillStyle{{"#6a7282", 0.2}, {"#99a1af"}, {"#6a7282"}};
    if (rating == "D") return PillStyle{{"#fb2c36", 0.2}, {"#ff6467"}, {"#fb2c36"}};
    return std::nullopt;
}

PillStyle compDetailTierChip(std::string_view tier)
{
    if (tier == "S") return {{"#fb2c36", 0.2}, {"#ff6467"}, {"#000000", 0}};
    if (tier == "A") return {{"#2b7fff", 0.2}, {"#51a2ff"}, {"#000000", 0}};
    if (tier == "B") return {{"#00c950", 0.2}, {"#05df72"}, {"#000000", 0}};
    return {{"#6a7282", 0.2}, {"#99a1af"}, {"#000000", 0}};
}

PillStyle activeTraitChip(int level)
{
    if (level >= 3) return {{"#00b8db", 0.4}, {"#ffffff"}, {"#00d3f2", 0.6}};
    if (level == 2) return {{"#f0b100", 0.4}, {"#ffffff"}, {"#fdc700", 0.6}};
    return {{"#6a7282", 0.4}, {"#ffffff"}, {"#99a1af", 0.6}};
}

} // namespace qorvid::palette::styles
