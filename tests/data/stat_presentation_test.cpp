#include "data/asset_paths.h"
#include "data/record_view.h"
#include "data/stat_presentation.h"

#include <gtest/gtest.h>

using qorvid::data::Json;
namespace d = qorvid::data;
namespace assets = qorvid::data::assets;

namespace {

TEST(StatDisplay, FormatsValuesAsPlusRoundedIntegers)
{
    const std::tuple<const char*, double, const char*> table[] = {
        {"as", 34.6, "+35%"}, {"ad", 0.4, "+0%"},   {"ap", 50, "+50"},       {"crit", 35, "+35%"},
        {"dodge", 10.5, "+11%"}, {"damageAmp", 15, "+15%"}, {"hp", 150, "+150"}, {"manaRegen", 1, "+1"},
        {"mr", -2.5, "-2"}, {"armor", -12, "-12"}, {"ad", -0.4, "+0%"}, {"ad", 10, "+10%"}, {"omnivamp", 20, "+20%"},
    };
    for (const auto& [key, value, expected] : table) {
        const d::StatDisplay* display = d::statDisplayOf(key);
        ASSERT_NE(display, nullptr) << key;
        EXPECT_EQ(d::formatStatValue(*display, value), expected) << key;
    }
    EXPECT_EQ(d::statDisplayOf("dodge")->icon, "critChance");
    EXPECT_EQ(d::statDisplayOf("as")->label, "Attack Speed");
    EXPECT_EQ(d::statDisplayOf("unknown"), nullptr);
}

TEST(StatChips, LeaveOutEmptyEntriesAndKeepTheOrder)
{
    const d::StatChips none = d::statChipsOf(Json::parse(R"({"ad": 0, "hp": null})"));
    EXPECT_FALSE(none.anyShown);
    EXPECT_TRUE(none.chips.empty());

    const d::StatChips unknown = d::statChipsOf(Json::parse(R"({"speed": 3})"));
    EXPECT_TRUE(unknown.anyShown);
    EXPECT_TRUE(unknown.chips.empty());

    const d::StatChips chips = d::statChipsOf(Json::parse(R"({"crit": 35, "ad": 35, "x": 1, "as": 0})"));
    ASSERT_EQ(chips.chips.size(), 2u);
    EXPECT_EQ(chips.chips[0].key, "crit");
    EXPECT_EQ(chips.chips[0].text, "+35%");
    EXPECT_EQ(chips.chips[0].icon, "critChance");
    EXPECT_EQ(chips.chips[1].label, "Attack Damage");
    EXPECT_EQ(chips.chips[1].text, "+35%"); // the game stores Attack Damage as a fraction: B.F. Sword's +10 %
    EXPECT_FALSE(d::statChipsOf(Json()).anyShown);
}

TEST(StatIcons, ComeFromTheStatsSiteOrTheProgram)
{
    EXPECT_EQ(d::statIcons().size(), 12u);
    const d::StatIcon* ad = d::statIconOf("ad");
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->source, d::IconSource::StatsSite);
    EXPECT_TRUE(d::statIconAddress(*ad).ends_with("/icons/AD.svg"));
    EXPECT_EQ(d::statIconAddress(*d::statIconOf("critDamage")), "/images/icons/CritDamage.svg");
    EXPECT_EQ(d::statIconAddress(*d::statIconOf("manaRegen")), "/item-modifiers/ScaleManaRegen.png");
    EXPECT_EQ(d::statIconOf("damageAmp")->path, "/icons/scaleDA.svg");
    for (const d::StatIcon& icon : d::statIcons()) EXPECT_NE(d::statGlyphOf(icon.key).label, "?") << icon.key;
}

TEST(StarScaledValues, ScaleByOnePointEightPerStar)
{
    const d::StarValues hp = d::starScaledValues(650);
    EXPECT_EQ(hp.star1, 650);
    EXPECT_EQ(hp.star2, 1170);
    EXPECT_EQ(hp.star3, 2106);
    const d::StarValues ad = d::starScaledValues(42);
    EXPECT_EQ(ad.star1, 42);
    EXPECT_EQ(ad.star2, 76);
    EXPECT_EQ(ad.star3, 136);
}

TEST(CostColor, HasOneColorPerCost)
{
    const std::pair<double, const char*> table[] = {
        {1, "rgb(181, 181, 181)"}, {2, "rgb(34, 197, 94)"},   {3, "rgb(44, 118, 233)"}, {4, "rgb(219, 31, 233)"},
        {5, "rgb(184, 163, 28)"},  {11, "rgb(249, 115, 22)"}, {6, "rgb(181, 181, 181)"}, {0, "rgb(181, 181, 181)"},
    };
    for (const auto& [cost, expected] : table) EXPECT_EQ(d::costColor(cost), expected) << cost;
}

TEST(AssetPaths, FollowTheirRules)
{
    const std::pair<const char*, const char*> traitIcons[] = {
        {"TFT16_Warden", "/images/traits/warden.png"}, {"warden", "/images/traits/warden.png"},
        {"Set16_Brawler", "/images/traits/brawler.png"}, {"set16_tft16_x", "/images/traits/x.png"},
        {"TFT_Thing", "/images/traits/thing.png"}, {"tft16_tft_y", "/images/traits/y.png"},
    };
    for (const auto& [trait, expected] : traitIcons) EXPECT_EQ(assets::traitIconPath(trait), expected) << trait;
    EXPECT_EQ(assets::championSplashPath("Kai'Sa "), "/images/champions-splash/tft16_kaisa_splash_centered_0.tft_set16.png");
    EXPECT_EQ(assets::championSplashPath("Dr. Mundo"), "/images/champions-splash/tft16_dr.mundo_splash_centered_0.tft_set16.png");
    EXPECT_EQ(assets::traitNameIconPath("Shadow Isles"), "/images/traits/shadowisles.png");
    EXPECT_EQ(assets::championImagePath("tft16_briar"), "/images/champions/tft16_briar.png");
    EXPECT_EQ(assets::itemImagePath("tft_item_infinityedge"), "/images/items/tft_item_infinityedge.png");
}

TEST(TraitDisplayNames, JoinsNamesOrCapitalisedKeys)
{
    const Json traits = Json::parse(R"([
        {"id": "TFT16_Brawler", "name": "Bruiser", "breakpoints": [2]},
        {"id": "TFT16_Noxus", "name": "Noxus", "breakpoints": [3]},
        {"id": "warden", "name": "Not by its bare key", "breakpoints": [2]}
    ])");
    const d::RecordViews views = d::viewsOf(&traits);
    EXPECT_EQ(d::traitDisplayNames(Json::parse(R"(["brawler", "noxus"])"), views), "Bruiser, Noxus");
    EXPECT_EQ(d::traitDisplayNames(Json::parse(R"(["warden"])"), views), "Warden");
    EXPECT_EQ(d::traitDisplayNames(Json::array(), views), "");
}

} // namespace
