#include "palette/rows/row_presenter.h"

#include "data/build_settings.h"
#include "data/compiled_in_set_data.h"

#include <gtest/gtest.h>

namespace p = qorvid::palette;
namespace styles = qorvid::palette::styles;
using qorvid::data::Json;
using p::RowKind;

namespace {

std::string color(styles::Color c) { return styles::qmlColor(c); }

// A small set: traits with internal names that differ from their display names, an unlockable champion.
qorvid::data::SetDataPtr smallSet()
{
    return qorvid::data::makeSetData(Json{
        {"setNumber", 16},
        {"setName", "Test"},
        {"champions", Json::array({
            {{"id", "tft16_sion"}, {"name", "Sion"}, {"cost", 2}, {"traits", {"noxus", "brawler"}}},
            {{"id", "tft16_bard"}, {"name", "Bard "}, {"cost", 2}, {"traits", {"caretaker"}}, {"unlockable", true},
                {"unlockConditions", {"Refresh your shop 4 times", "Second"}}},
            {{"id", "tft16_jinx"}, {"name", "Jinx"}, {"cost", 3}, {"traits", Json::array()}},
            {{"id", "tft16_vi"}, {"name", "Vi"}, {"cost", 2}, {"traits", Json::array()}},
            {{"id", "tft16_ahri"}, {"name", "Ahri"}, {"cost", 3}, {"traits", Json::array()}},
            {{"id", "tft16_azir"}, {"name", "Azir"}, {"cost", 5}, {"traits", Json::array()}},
            {{"id", "tft16_lux"}, {"name", "Lux"}, {"cost", 3}, {"traits", Json::array()}},
            {{"id", "tft16_zoe"}, {"name", "Zoe"}, {"cost", 4}, {"traits", Json::array()}},
            {{"id", "tft16_ashe"}, {"name", "Ashe"}, {"cost", 1}, {"traits", Json::array()}},
            {{"id", "tft16_garen"}, {"name", "Garen"}, {"cost", 4}, {"traits", Json::array()}},
            {{"id", "tft16_taric"}, {"name", "Taric"}, {"cost", 4}, {"traits", Json::array()}},
        })},
        {"items", Json::array({{{"id", "tft_item_infinityedge"}, {"name", "Infinity Edge"}, {"recipe", Json::array()}}})},
        {"traits", Json::array({
            {{"id", "TFT16_Brawler"}, {"name", "Bruiser"}, {"breakpoints", {2, 4}}},
            {{"id", "TFT16_Noxus"}, {"name", "Noxus"}, {"breakpoints", {3}}},
        })},
    });
}

const Json sion = {{"id", "tft16_sion"}, {"name", "Sion"}, {"cost", 2}, {"traits", {"noxus", "brawler", "mystery"}},
    {"imageUrl", "/images/champions/tft16_sion.png"}};
const Json bard = {{"id", "tft16_bard"}, {"name", "Bard "}, {"cost", 2}, {"traits", {"caretaker"}}, {"unlockable", true},
    {"unlockConditions", {"Refresh your shop 4 times", "Second"}}};
const Json lockedOnlyByFlag = {{"id", "x"}, {"name", "X"}, {"cost", 1}, {"unlockable", false}, {"unlockConditions", {"never"}}};

Json augment(const std::string& tier, const Json& rating)
{
    return {{"id", "TFT16_Augment_Test"}, {"name", "Test"}, {"tier", tier}, {"rating", rating},
        {"description", "Gain @Gold@ gold.<br>Then more."}, {"effects", {{"Gold", 6}}}, {"imageUrl", "/images/augments/test.png"}};
}

Json comp(Json fields)
{
    Json record = {{"id", "test-comp"}, {"name", "Test Comp"}};
    record.update(fields);
    return record;
}

TEST(ChampionRow, ShowsTraitNamesCostColorAndUnlockTooltip)
{
    const auto data = smallSet();
    const p::RowPresentation row = p::presentRow(RowKind::Champion, sion, data.get(), nullptr);
    EXPECT_EQ(row.title, "Sion");
    EXPECT_EQ(row.imagePath, "/images/champions/tft16_sion.png");
    EXPECT_EQ(row.traitNames, (std::vector<std::string>{"Noxus", "Bruiser", "Mystery"}));
    EXPECT_EQ(row.costColor, "#22c55e");
    EXPECT_EQ(row.pillText, "Champion");
    EXPECT_EQ(color(row.pillStyle.fill), "#1d293d");
    EXPECT_EQ(color(row.pillStyle.text), "#90a1b9");
    EXPECT_TRUE(row.slidesOnHover);
    EXPECT_TRUE(row.hasFavoriteButton);
    EXPECT_FALSE(row.unlockable);
    EXPECT_TRUE(row.unlockConditions.empty());

    const p::RowPresentation locked = p::presentRow(RowKind::Champion, bard, data.get(), nullptr);
    EXPECT_TRUE(locked.unlockable);
    EXPECT_EQ(locked.unlockConditions, (std::vector<std::string>{"Refresh your shop 4 times", "Second"}));

    const p::RowPresentation notLocked = p::presentRow(RowKind::Champion, lockedOnlyByFlag, data.get(), nullptr);
    EXPECT_TRUE(notLocked.unlockConditions.empty());
}

TEST(ChampionRow, TraitKeysWithoutSetDataAreCapitalized)
{
    const p::RowPresentation row = p::presentRow(RowKind::Champion, sion, nullptr, nullptr);
    EXPECT_EQ(row.traitNames, (std::vector<std::string>{"Noxus", "Brawler", "Mystery"}));
}

struct AugmentCase {
    const char* what;
    std::string tier;
    Json rating;
    std::string tierText, tierFill, tierTextColor, tierBorder;
    std::string ratingText, ratingFill, ratingTextColor, ratingBorder; // empty: no badge
};
void PrintTo(const AugmentCase& c, std::ostream* out) { *out << c.what; }

class AugmentRow : public testing::TestWithParam<AugmentCase> {};

TEST_P(AugmentRow, TierPillAndRatingBadge)
{
    const AugmentCase& c = GetParam();
    const p::RowPresentation row = p::presentRow(RowKind::Augment, augment(c.tier, c.rating), nullptr, nullptr);
    ASSERT_TRUE(row.tierStyle);
    EXPECT_EQ(row.tierText, c.tierText);
    EXPECT_EQ(color(row.tierStyle->fill), c.tierFill);
    EXPECT_EQ(color(row.tierStyle->text), c.tierTextColor);
    EXPECT_EQ(color(row.tierStyle->border), c.tierBorder);
    EXPECT_EQ(row.ratingText, c.ratingText);
    ASSERT_EQ(row.ratingStyle.has_value(), !c.ratingText.empty());
    if (!row.ratingStyle) return;
    EXPECT_EQ(color(row.ratingStyle->fill), c.ratingFill);
    EXPECT_EQ(color(row.ratingStyle->text), c.ratingTextColor);
    EXPECT_EQ(color(row.ratingStyle->border), c.ratingBorder);
}

INSTANTIATE_TEST_SUITE_P(Styles, AugmentRow, testing::Values(
    AugmentCase{"gold tier with rating S: yellow pill and badge", "gold", "S", "Gold", "#33f0b100", "#fdc700", "#4df0b100",
        "S", "#33f0b100", "#fdc700", "#f0b100"},
    AugmentCase{"silver tier with rating A", "silver", "A", "Silver", "#336a7282", "#d1d5dc", "#4d6a7282",
        "A", "#332b7fff", "#51a2ff", "#2b7fff"},
    AugmentCase{"prismatic tier with rating D", "prismatic", "D", "Prismatic", "#33a855f7", "#c084fc", "#4da855f7",
        "D", "#33fb2c36", "#ff6467", "#fb2c36"},
    AugmentCase{"unknown tier styled silver, no rating", "bronze", nullptr, "Bronze", "#336a7282", "#d1d5dc", "#4d6a7282",
        "", "", "", ""},
    AugmentCase{"rating outside the five letters: no badge", "gold", "Z", "Gold", "#33f0b100", "#fdc700", "#4df0b100",
        "", "", "", ""},
    AugmentCase{"rating B and C", "gold", "B", "Gold", "#33f0b100", "#fdc700", "#4df0b100", "B", "#3300c950", "#05df72", "#00c950"},
    AugmentCase{"rating C", "gold", "C", "Gold", "#33f0b100", "#fdc700", "#4df0b100", "C", "#3362748e", "#90a1b9", "#62748e"}));

TEST(AugmentRowText, DescriptionFilledAtThreeStarsWithLineBreaks)
{
    const p::RowPresentation row = p::presentRow(RowKind::Augment, augment("gold", nullptr), nullptr, nullptr);
    EXPECT_EQ(row.subtitle, "Gain 6 gold.\nThen more.");
    EXPECT_EQ(row.pillText, "Augment");
    EXPECT_EQ(row.imagePath, "/images/augments/test.png");
}

TEST(OtherRows, ItemTraitGameInfoResource)
{
    const Json unnamedItem = {{"id", "TFT5_Item_DragonsClawRadiant"}, {"name", ""}, {"recipe", Json::array()},
        {"imageUrl", "/images/items/TFT5_Item_DragonsClawRadiant.png"}, {"isRadiant", true}};
    const p::RowPresentation item = p::presentRow(RowKind::Item, unnamedItem, nullptr, nullptr);
    EXPECT_EQ(item.title, "Dragons Claw Radiant");
    EXPECT_EQ(item.name, "");
    EXPECT_TRUE(item.isRadiant);
    EXPECT_EQ(item.pillText, "Item");
    EXPECT_TRUE(item.subtitle.empty());

    const Json trait = {{"id", "TFT16_ShadowIsles"}, {"name", "Shadow Isles"}, {"type", "origin"}, {"breakpoints", {2, 4, 6}},
        {"imageUrl", "/images/traits/tft16_shadowisles.png"}};
    const p::RowPresentation traitRow = p::presentRow(RowKind::Trait, trait, nullptr, nullptr);
    EXPECT_EQ(traitRow.typeLabel, "Origin");
    EXPECT_EQ(traitRow.subtitle, "2 / 4 / 6 breakpoints");
    EXPECT_EQ(traitRow.accessibleLabel, "Shadow Isles trait information");
    EXPECT_EQ(p::presentRow(RowKind::Trait, Json{{"id", "t"}, {"name", "T"}, {"breakpoints", Json::array()}}, nullptr, nullptr)
                  .subtitle, "");
    EXPECT_EQ(p::presentRow(RowKind::Trait, Json{{"id", "t"}, {"name", "T"}, {"breakpoints", {1}}}, nullptr, nullptr).subtitle,
              "1 breakpoint");

    const Json gameInfo = {{"id", "shop-odds"}, {"name", "Shop Odds"}, {"category", "odds"}, {"keywords", {"odds"}},
        {"description", "Odds per level"}};
    const p::RowPresentation info = p::presentRow(RowKind::GameInfo, gameInfo, nullptr, nullptr);
    EXPECT_EQ(info.subtitle, "Odds per level");
    EXPECT_EQ(info.pillText, "Game Info");
    EXPECT_FALSE(info.hasFavoriteButton);
    EXPECT_FALSE(info.link);
    EXPECT_FALSE(info.slidesOnHover);

    const Json resource = {{"id", "lolchess"}, {"name", "LoLChess"}, {"description", "Profiles"}, {"url", "https://lolchess.example/"},
        {"icon", "Trophy"}, {"category", "Stats"}, {"keywords", {"profile"}}};
    const p::RowPresentation link = p::presentRow(RowKind::Resource, resource, nullptr, nullptr);
    EXPECT_EQ(link.pillText, "Stats");
    EXPECT_EQ(color(link.pillStyle.fill), "#332b7fff");
    EXPECT_EQ(color(link.pillStyle.text), "#8ec5ff");
    EXPECT_EQ(color(link.iconColor), "#51a2ff");
    EXPECT_EQ(link.iconKey, "Trophy");
    EXPECT_FALSE(link.hasFavoriteButton);
    EXPECT_FALSE(link.link);
}

TEST(ResourceCategories, EachCategoryItsColorsAnUnknownOneTheKindPill)
{
    struct Case { std::string category, icon, fill, text, border; };
    for (const Case& c : std::vector<Case>{
             {"Stats", "#51a2ff", "#332b7fff", "#8ec5ff", "#4d2b7fff"},
             {"Guides", "#05df72", "#3300c950", "#7bf1a8", "#4d00c950"},
             {"Official", "#c27aff", "#33ad46ff", "#dab2ff", "#4dad46ff"},
             {"Tools", "#ff8904", "#33ff6900", "#ffb86a", "#4dff6900"},
             {"Community", "#ff637e", "#33ff2056", "#ffa1ad", "#4dff2056"},
             {"Streamers", "#ff6467", "#33fb2c36", "#ffa2a2", "#4dfb2c36"},
             {"Podcasts", "#90a1b9", "#1d293d", "#90a1b9", "#001d293d"}}) {
        const styles::CategoryStyle style = styles::resourceCategoryStyle(c.category);
        EXPECT_EQ(color(style.icon), c.icon) << c.category;
        EXPECT_EQ(color(style.pill.fill), c.fill) << c.category;
        EXPECT_EQ(color(style.pill.text), c.text) << c.category;
        EXPECT_EQ(color(style.pill.border), c.border) << c.category;
    }
}

TEST(CompRow, TierBadgeByLetter)
{
    struct Case { std::string tier; bool badge; std::string bottom, top; };
    for (const Case& c : std::vector<Case>{{"S", true, "#fb1737", "#fe3e4b"}, {"A", true, "#fd551b", "#ff8d1b"},
             {"B", true, "#ffd201", "#f2e82f"}, {"C", true, "#64fc0e", "#b7ff3b"}, {"X", true, "#00e7ff", "#12ffdd"},
             {"D", false, "", ""}, {"s", false, "", ""}}) {
        const p::RowPresentation row = p::presentRow(RowKind::Comp, comp({{"tier", c.tier}, {"carries", Json::array()}}), nullptr, nullptr);
        ASSERT_EQ(row.compTier.has_value(), c.badge) << c.tier;
        if (!c.badge) continue;
        EXPECT_EQ(row.compTierText, c.tier);
        EXPECT_EQ(color(row.compTier->bottom), c.bottom) << c.tier;
        EXPECT_EQ(color(row.compTier->top), c.top) << c.tier;
    }
    EXPECT_FALSE(p::presentRow(RowKind::Comp, comp({{"carries", Json::array()}}), nullptr, nullptr).compTier);
}

TEST(CompUnits, DecodedTeamCodeGivesEveryUnitAtOneStar)
{
    const auto data = qorvid::data::makeSetData(qorvid::data::loadCompiledInSetData());
    const Json azir = comp({{"teamCode", "0235901c35d35634c02534334b000000TFTSet16"},
        {"positions", Json::array({{{"championId", "tft16_azir"}, {"row", 0}, {"col", 6}, {"items", {"a", "b"}}},
                                   {{"championId", "tft16_azir"}, {"items", {"c"}}}})}});
    const std::vector<p::PortraitUnit> units = p::compUnits(azir, data.get());
    std::vector<std::string> names;
    for (const p::PortraitUnit& unit : units) {
        names.push_back(unit.championName);
        EXPECT_EQ(unit.stars, 1) << unit.championName;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Azir", "Renekton", "Shyvana", "Annie", "Seraphine", "Swain", "Neeko", "Vi"}));
    ASSERT_FALSE(units.empty());
    EXPECT_EQ(units[0].championId, "tft16_azir");
    EXPECT_EQ(units[0].cost, 5);
    EXPECT_EQ(units[0].items, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(units[1].items.empty());
}

TEST(CompUnits, CarriesAndCoreWhenTheCodeGivesNone)
{
    const auto data = smallSet();
    const Json eleven = comp({{"carries", {"Sion", "Jinx", "Vi", "Ahri", "Azir", "Lux"}},
        {"core", {"Zoe", "Ashe", "Garen", "Taric", "Sion"}}});
    std::vector<std::string> ids;
    for (const p::PortraitUnit& unit : p::compUnits(eleven, data.get())) ids.push_back(unit.championId);
    EXPECT_EQ(ids, (std::vector<std::string>{"tft16_sion", "tft16_jinx", "tft16_vi", "tft16_ahri", "tft16_azir",
                       "tft16_lux", "tft16_zoe", "tft16_ashe", "tft16_garen"}));

    // Names are matched exactly ("Bard" is not "Bard "), unmatched ones are dropped after the cut at nine.
    const Json inexact = comp({{"teamCode", "02000TFTSet16"}, {"carries", {"Bard", "sion", "Unknown", "Jinx", "Vi", "Ahri"}},
        {"core", {"Azir", "Lux", "Zoe", "Ashe"}}, {"positions", Json::array({{{"championId", "tft16_jinx"}, {"items", {"x"}}}})}});
    std::vector<p::PortraitUnit> units = p::compUnits(inexact, data.get());
    ids.clear();
    for (const p::PortraitUnit& unit : units) ids.push_back(unit.championId);
    EXPECT_EQ(ids, (std::vector<std::string>{"tft16_jinx", "tft16_vi", "tft16_ahri", "tft16_azir", "tft16_lux", "tft16_zoe"}));
    EXPECT_EQ(units[0].items, (std::vector<std::string>{"x"}));
    EXPECT_EQ(units[0].cost, 3);
    EXPECT_EQ(units[0].stars, 1);

    EXPECT_EQ(p::compUnits(comp({{"carries", {"Bard "}}}), data.get()).size(), 1u);
    EXPECT_TRUE(p::compUnits(eleven, nullptr).empty());
}

TEST(Favorites, StarFollowsTheFavoritesById)
{
    const qorvid::state::Records favorites{qorvid::state::recentSearch("tft16_sion", "item", "Other name", 1)};
    EXPECT_TRUE(p::presentRow(RowKind::Champion, sion, nullptr, &favorites).favorite);
    EXPECT_FALSE(p::presentRow(RowKind::Champion, bard, nullptr, &favorites).favorite);
    EXPECT_FALSE(p::presentRow(RowKind::Champion, sion, nullptr, nullptr).favorite);
}

struct ChoiceCase {
    const char* what;
    RowKind kind;
    Json record;
    std::string recentType; // empty: no recent entry
    std::string task;       // empty: none
    std::string opens;      // empty: nothing opened
};
void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.what; }

class RowChoices : public testing::TestWithParam<ChoiceCase> {};

TEST_P(RowChoices, SelectRecordAndComplete)
{
    const ChoiceCase& c = GetParam();
    const p::RowChoice choice = p::rowChoice(c.kind, c.record, 1234);
    EXPECT_EQ(choice.selectsRecord, !c.recentType.empty());
    if (c.recentType.empty()) {
        EXPECT_FALSE(choice.recentEntry);
    } else {
        ASSERT_TRUE(choice.recentEntry);
        EXPECT_EQ(*choice.recentEntry, (Json{{"id", c.record["id"]}, {"type", c.recentType}, {"name", c.record["name"]},
                                           {"timestamp", 1234}}));
    }
    EXPECT_EQ(choice.completesTask.value_or(""), c.task);
    EXPECT_EQ(choice.opens ? choice.opens->url : "", c.opens);
    if (choice.opens) {
        EXPECT_TRUE(choice.opens->hidesWindowFirst);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RowChoices, testing::Values(
    ChoiceCase{"champion: recent and search_any", RowKind::Champion, sion, "champion", "search_any", ""},
    ChoiceCase{"item: recent and search_any", RowKind::Item, Json{{"id", "i"}, {"name", "I"}, {"recipe", Json::array()}}, "item", "search_any", ""},
    ChoiceCase{"augment: recent only", RowKind::Augment, augment("gold", nullptr), "augment", "", ""},
    ChoiceCase{"trait: recent only", RowKind::Trait, Json{{"id", "t"}, {"name", "T"}, {"breakpoints", {1}}}, "trait", "", ""},
    ChoiceCase{"comp: recent only", RowKind::Comp, comp({{"teamCode", "02TFTSet16"}}), "comp", "", ""},
    ChoiceCase{"game info: recent as gameinfo", RowKind::GameInfo, Json{{"id", "g"}, {"name", "G"}, {"category", "odds"}, {"keywords", Json::array()}}, "gameinfo", "", ""},
    ChoiceCase{"resource: opens its url, nothing stored", RowKind::Resource, Json{{"id", "r"}, {"name", "R"}, {"url", "https://r.example/"},
        {"icon", "Globe"}, {"category", "Tools"}}, "", "", "https://r.example/"}));

TEST(RowEntries, FavoriteEntryOfEachKindButResources)
{
    EXPECT_EQ(*p::rowEntry(RowKind::Comp, comp(Json::object()), 5), (Json{{"id", "test-comp"}, {"type", "comp"}, {"name", "Test Comp"}, {"timestamp", 5}}));
    EXPECT_EQ(p::rowEntry(RowKind::Resource, Json{{"id", "r"}}, 5), nullptr);
}

TEST(RowLinks, CompButtonLeavesTheWindowVisibleOthersHideIt)
{
    const auto compLink = p::presentRow(RowKind::Comp, comp({{"teamCode", "02TFTSet16"}}), nullptr, nullptr).link;
    ASSERT_TRUE(compLink);
    EXPECT_FALSE(compLink->hidesWindowFirst);
    EXPECT_EQ(compLink->url, std::string(qorvid::data::build::compSiteUrl) + "/team-comps/test-comp");
    const auto championLink = p::presentRow(RowKind::Champion, sion, nullptr, nullptr).link;
    ASSERT_TRUE(championLink);
    EXPECT_TRUE(championLink->hidesWindowFirst);
}

} // namespace
