#include "data/augment_tier.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace d = qorvid::data;

namespace {

TEST(AugmentTierOfArt, ReadsTheNumeralEndingTheArtsName)
{
    const struct {
        const char* path;
        std::optional<std::string_view> tier;
    } cases[] = {
        {"ASSETS/Maps/TFT/Icons/Augments/Hexcore/Feast_I.TFT_Set16.tex", "silver"},
        {"ASSETS/Maps/TFT/Icons/Augments/Hexcore/ChaosMagic_II.TFT_Set16.tex", "gold"},
        {"ASSETS/Maps/TFT/Icons/Augments/Hexcore/TheAxiomata_III.TFT_Set16.tex", "prismatic"},
        {"ASSETS/Maps/TFT/Icons/Augments/Hexcore/Rejuvenating-Flames-II.tex", "gold"},
        {"ASSETS/Maps/TFT/Icons/Augments/Hexcore/Tiniest-TitanIII.tex", "prismatic"},
        // Digits as well: "Prismatic Ticket" and "Pandora's Items III".
        {"ASSETS/Maps/TFT/Icons/Augments/Hexcore/GoldenTicket3.tex", "prismatic"},
        {"ASSETS/Maps/TFT/Icons/Augments/Hexcore/Pandora1.tex", "silver"},
        {"ASSETS/Maps/TFT/Icons/Augments/Hexcore/Missing-T2.tex", "gold"},
        {"https://mirror.example/game/assets/maps/tft/icons/augments/hexcore/clearmind2.png", "gold"},
        // No numeral, a longer number, a capital run that is a word, four numerals.
        {"ASSETS/Maps/TFT/Icons/Augments/Hexcore/Slayer.tex", std::nullopt},
        {"ASSETS/Maps/TFT/Icons/Augments/Hexcore/Augment_Set13.tex", std::nullopt},
        {"ASSETS/Maps/TFT/Icons/Augments/Hexcore/Tier4.tex", std::nullopt},
        {"ASSETS/Maps/TFT/Icons/Augments/Hexcore/AI.tex", std::nullopt},
        {"ASSETS/Maps/TFT/Icons/Augments/Hexcore/Big_IIII.tex", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(d::augmentTierOfArt(c.path), c.tier) << c.path;
}

} // namespace
