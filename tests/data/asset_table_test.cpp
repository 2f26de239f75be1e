#include "data/asset_paths.h"
#include "data/asset_table.h"

#include <gtest/gtest.h>

using qorvid::data::Json;
namespace d = qorvid::data;

namespace {

d::SetDataPtr smallSet()
{
    return d::makeSetData(Json::parse(R"({
        "setNumber": 16, "setName": "Test",
        "champions": [
            {"id": "tft16_kaisa", "name": "Kai'Sa ", "cost": 4, "imageUrl": "/images/champions/tft16_kaisa.png"},
            {"id": "tft16_drmundo", "name": "Dr. Mundo", "cost": 11, "imageUrl": "/images/champions/tft16_drmundo.png"}
        ],
        "items": [
            {"id": "tft5_item_dragonsclawradiant", "name": "Radiant Dragon's Claw", "recipe": [],
             "imageUrl": "/images/items/TFT5_Item_DragonsClawRadiant.png", "isRadiant": true},
            {"id": "tft_item_nameless", "recipe": [], "imageUrl": ""}
        ],
        "augments": [
            {"id": "TFT16_Augment_A", "name": "First", "tier": "silver", "imageUrl": "/images/augments/first.png"},
            {"id": "TFT16_Augment_B", "name": "Second", "tier": "silver", "imageUrl": "/images/augments/missing-t2.png"}
        ],
        "traits": [
            {"id": "TFT16_Brawler", "name": "Bruiser", "breakpoints": [2], "imageUrl": "/images/traits/tft16_brawler.png"}
        ]
    })"));
}

TEST(AssetTable, AnswersEveryPathTheDataNames)
{
    const d::AssetTable table = d::assetTableOf(*smallSet());
    const auto entry = [&](const char* path) -> const d::AssetEntry* {
        const auto it = table.find(path);
        return it == table.end() ? nullptr : &it->second;
    };
    ASSERT_NE(entry("/images/champions/tft16_kaisa.png"), nullptr);
    EXPECT_EQ(entry("/images/champions/tft16_kaisa.png")->kind, d::AssetKind::Champion);
    EXPECT_EQ(entry("/images/champions/tft16_kaisa.png")->title, "Kai'Sa");
    EXPECT_EQ(entry("/images/champions/tft16_kaisa.png")->cost, 4);
    ASSERT_NE(entry("/images/champions-splash/tft16_kaisa_splash_centered_0.tft_set16.png"), nullptr);
    EXPECT_EQ(entry("/images/champions-splash/tft16_kaisa_splash_centered_0.tft_set16.png")->kind, d::AssetKind::Splash);
    // Punctuation other than blanks and apostrophes makes a splash path that names no image.
    EXPECT_EQ(entry("/images/champions-splash/tft16_dr.mundo_splash_centered_0.tft_set16.png"), nullptr);

    ASSERT_NE(entry("/images/items/TFT5_Item_DragonsClawRadiant.png"), nullptr);
    ASSERT_NE(entry("/images/items/tft5_item_dragonsclawradiant.png"), nullptr);
    EXPECT_EQ(entry("/images/items/tft5_item_dragonsclawradiant.png")->title, "Radiant Dragon's Claw");
    ASSERT_NE(entry("/images/items/tft_item_nameless.png"), nullptr);
    EXPECT_EQ(entry("/images/items/tft_item_nameless.png")->title, "Tft Item Nameless");

    EXPECT_EQ(entry("/images/augments/first.png")->kind, d::AssetKind::Augment);
    EXPECT_EQ(entry("/images/augments/missing-t2.png")->title, "");

    // Traits under both of their names, not under the internal name's path.
    EXPECT_EQ(entry("/images/traits/tft16_brawler.png")->title, "Bruiser");
    EXPECT_EQ(entry("/images/traits/bruiser.png")->title, "Bruiser");
    EXPECT_EQ(entry("/images/traits/brawler.png"), nullptr);

    EXPECT_EQ(entry("/images/champions/tft16_nobody.png"), nullptr);
    EXPECT_EQ(entry(""), nullptr);
}

TEST(AssetTable, AlwaysHoldsTheFixedPaths)
{
    const d::AssetTable table = d::fixedAssetEntries();
    namespace assets = d::assets;
    for (const std::string_view path : {assets::ornnBorderPath, assets::prismaticBorderPath, assets::mythicBorderPath,
                                        assets::unlockIconPath, assets::critDamageIconPath, assets::manaRegenIconPath,
                                        assets::missingAugmentArtPath})
        EXPECT_TRUE(table.contains(std::string(path))) << path;
    EXPECT_EQ(table.at("/item-modifiers/BorderTreatmentPrismatic.png").variant, "Prismatic");
    EXPECT_EQ(table.at("/images/icons/CritDamage.svg").kind, d::AssetKind::StatGlyph);
    EXPECT_EQ(table.at("/stat-icons/ad").kind, d::AssetKind::StatIcon);
    EXPECT_FALSE(table.contains("/stat-icons/critDamage"));
}

} // namespace
