/*
 * Checks what the palette shows for champions and items: portraits with borders, star badges and
 * item strips, the champion and item cards, and the sizes and colours behind them. The portrait
 * and card tests build a small set with portraitSet and pass it as a raw pointer to the presenter
 * functions, which look up ids in it. The style tests need no set and call the functions directly
 * with a cost, a size name, an item record or a colour. Unknown ids and a null set are covered as
 * ordinary input with defined results.
 */
#include "palette/rows/portrait_presenter.h"

#include "data/asset_paths.h"

#include <gtest/gtest.h>

namespace p = qorvid::palette;
namespace styles = qorvid::palette::styles;
using qorvid::data::Json;

namespace {

// Each call builds a new set, so no test depends on another's data. Bard has no abilityVariables
// and Sion no unlock fields, which gives the card test both the present and the absent case.
qorvid::data::SetDataPtr portraitSet()
{
    // The items differ only in id and name. The effect value is 0.1 as a float widened to double,
    // so multiplying by 100 gives slightly more than 10 and the item card has to round it to print
    // "10".
    const auto item = [](const std::string& id, const std::string& name) {
        return Json{{"id", id}, {"name", name}, {"recipe", Json::array()}, {"stats", {{"ad", 15}, {"crit", 35}}},
            {"effects", {{"CritDamageToGive", 0.10000000149011612}}},
            {"description", "Abilities can critically strike.<br><br>Gain @CritDamageToGive*100@% Critical Strike Damage."}};
    };
    return qorvid::data::makeSetData(Json{
        {"setNumber", 16},
        {"setName", "Test"},
        {"champions", Json::array({
            {{"id", "tft16_sion"}, {"name", "Sion"}, {"cost", 2}, {"abilityText", "Deals <magicDamage>@Damage@</magicDamage>."},
                {"abilityVariables", {{"Damage", {0, 100, 150, 225, 0, 0, 0}}}}},
            {{"id", "tft16_bard"}, {"name", "Bard "}, {"cost", 2}, {"unlockable", true},
                {"unlockConditions", {"Refresh your shop 4 times", "Second"}}, {"abilityText", ""}},
        })},
        {"items", Json::array({item("tft_item_infinityedge", "Infinity Edge"), item("tft_item_deathblade", "Deathblade"),
                      item("tft_item_bluebuff", "Blue Buff"), item("tft_item_warmogs", "Warmog's Armor")})},
        {"traits", Json::array({{{"id", "TFT16_Noxus"}, {"name", "Noxus"}, {"breakpoints", {3}}}})},
    });
}

// Keeps the order of the strips, so comparing the result checks both which items were kept and
// their sequence.
std::vector<std::string> stripIds(const p::PortraitPresentation& portrait)
{
    std::vector<std::string> ids;
    for (const p::ItemStrip& strip : portrait.strips) ids.push_back(strip.itemId);
    return ids;
}

TEST(PortraitBorder, OwnCostScale)
{
    // Whole costs 1 to 5 have their own colour and the other values tried share the fallback. The
    // 2.5 row guards against truncation: converted to an integer it would become 2 and turn green.
    struct Case { double cost; std::string color; };
    for (const Case& c : std::vector<Case>{{1, "#99a1af"}, {2, "#05df72"}, {3, "#51a2ff"}, {4, "#c27aff"}, {5, "#fdc700"},
             {11, "#314158"}, {0, "#314158"}, {2.5, "#314158"}})
        EXPECT_EQ(styles::qmlColor(styles::portraitCostColor(c.cost)), c.color) << c.cost;
}

TEST(PortraitSizes, ImageMarkerAndStrip)
{
    struct Case { std::string size; int image, marker, strip; };
    // "xl" gets the same three numbers as "md", while "lg" is the largest size here; the names do
    // not rise with the pixels.
    for (const Case& c : std::vector<Case>{{"sm", 40, 12, 13}, {"md", 48, 16, 16}, {"lg", 64, 20, 21}, {"xl", 48, 16, 16}}) {
        const styles::PortraitSize size = styles::portraitSize(c.size);
        EXPECT_EQ(size.image, c.image) << c.size;
        EXPECT_EQ(size.unlockMarker, c.marker) << c.size;
        EXPECT_EQ(size.itemStrip, c.strip) << c.size;
    }
    EXPECT_EQ(styles::itemIconSize("sm"), 40);
    EXPECT_EQ(styles::itemIconSize("md"), 48);
    EXPECT_EQ(styles::itemIconSize("lg"), 96);
    // An empty size name gives the "md" icon size.
    EXPECT_EQ(styles::itemIconSize(""), 48);
}

struct StripCase {
    const char* what;
    std::vector<std::string> items;
    std::vector<std::string> strips;
};
// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// StripCase. Without it a failing case would be printed as raw bytes instead of its description.
void PrintTo(const StripCase& c, std::ostream* out) { *out << c.what; }

class PortraitStrips : public testing::TestWithParam<StripCase> {};

// The list is cut to three before ids are looked up. In the unknown-id case the cut leaves
// infinity edge, nope and blue buff, then nope is dropped, so two strips remain and the fourth
// item does not move up to fill the gap.
TEST_P(PortraitStrips, KnownItemsAmongTheFirstThree)
{
    // Holds the set for the whole test, since data.get() passes on a bare pointer that does not
    // keep it alive.
    const auto data = portraitSet();
    const p::PortraitPresentation portrait = p::presentPortrait({"tft16_sion", "Sion", 2, 1, GetParam().items}, data.get());
    EXPECT_EQ(stripIds(portrait), GetParam().strips);
}

INSTANTIATE_TEST_SUITE_P(Items, PortraitStrips, testing::Values(
    StripCase{"four ids: three strips", {"tft_item_infinityedge", "tft_item_deathblade", "tft_item_bluebuff", "tft_item_warmogs"},
        {"tft_item_infinityedge", "tft_item_deathblade", "tft_item_bluebuff"}},
    StripCase{"an unknown id among the first three: one strip fewer", {"tft_item_infinityedge", "nope", "tft_item_bluebuff", "tft_item_warmogs"},
        {"tft_item_infinityedge", "tft_item_bluebuff"}},
    StripCase{"no items", {}, {}}));

// One star leaves the badge empty and the tooltip as the plain name; from the two-star case on,
// the same "2★" text appears in both. The image path is built from the id, so it is filled in even
// for a champion the set does not contain.
TEST(Portrait, StarBadgeTooltipAndLookups)
{
    const auto data = portraitSet();
    const p::PortraitPresentation one = p::presentPortrait({"tft16_sion", "Sion", 2, 1, {}}, data.get());
    EXPECT_EQ(one.imagePath, "/images/champions/tft16_sion.png");
    EXPECT_EQ(one.starBadge, "");
    EXPECT_EQ(one.tooltip, "Sion");
    EXPECT_TRUE(one.found);
    EXPECT_FALSE(one.unlockable);

    const p::PortraitPresentation two = p::presentPortrait({"tft16_sion", "Sion", 2, 2, {"tft_item_infinityedge"}}, data.get());
    EXPECT_EQ(two.starBadge, "2★");
    EXPECT_EQ(two.tooltip, "Sion (2★)");
    ASSERT_EQ(two.strips.size(), 1u);
    EXPECT_EQ(two.strips[0].imagePath, "/images/items/tft_item_infinityedge.png");
    EXPECT_EQ(two.strips[0].name, "Infinity Edge");

    EXPECT_TRUE(p::presentPortrait({"tft16_bard", "Bard", 2, 1, {}}, data.get()).unlockable);

    // The cost of 11 has no colour of its own, so the border falls back to the default colour.
    const p::PortraitPresentation missing = p::presentPortrait({"tft16_nobody", "Nobody", 11, 1, {"tft_item_infinityedge"}}, data.get());
    EXPECT_FALSE(missing.found);
    EXPECT_EQ(missing.imagePath, "/images/champions/tft16_nobody.png");
    EXPECT_EQ(styles::qmlColor(missing.border), "#314158");
    // Without a set the champion counts as not found, and a valid item id yields no strip because
    // there is nothing to look it up in.
    EXPECT_FALSE(p::presentPortrait({"tft16_sion", "Sion", 2, 1, {"tft_item_infinityedge"}}, nullptr).found);
    EXPECT_TRUE(p::presentPortrait({"tft16_sion", "Sion", 2, 1, {"tft_item_infinityedge"}}, nullptr).strips.empty());
}

TEST(PortraitCards, ChampionAbilityAndUnlockLine)
{
    const auto data = portraitSet();
    const auto sion = p::championCard("tft16_sion", data.get());
    ASSERT_TRUE(sion);
    EXPECT_FALSE(sion->unlockable);
    EXPECT_EQ(sion->unlockLine, "");
    // The card carries the ability text with its tags and the @Damage@ placeholder intact, and the
    // variables beside it, so filling in the numbers is left to whoever uses the card.
    EXPECT_EQ(sion->abilityText, "Deals <magicDamage>@Damage@</magicDamage>.");
    EXPECT_EQ(sion->abilityVariables, (Json{{"Damage", {0, 100, 150, 225, 0, 0, 0}}}));

    const auto bard = p::championCard("tft16_bard", data.get());
    ASSERT_TRUE(bard);
    EXPECT_TRUE(bard->unlockable);
    // Bard has two unlock conditions and the line uses just the first.
    EXPECT_EQ(bard->unlockLine, "Unlock: Refresh your shop 4 times");
    // Absent variables arrive as JSON null, not as an empty object, so a reader has to allow for
    // both kinds.
    EXPECT_TRUE(bard->abilityVariables.is_null());

    EXPECT_FALSE(p::championCard("tft16_nobody", data.get()));
    EXPECT_FALSE(p::championCard("tft16_sion", nullptr));
}

TEST(PortraitCards, ItemNameStatsAndDescription)
{
    const auto data = portraitSet();
    const auto card = p::itemCard("tft_item_infinityedge", data.get());
    ASSERT_TRUE(card);
    EXPECT_EQ(card->name, "Infinity Edge");
    EXPECT_EQ(card->stats, (Json{{"ad", 15}, {"crit", 35}}));
    std::string text;
    // Joins the pieces back into one string, with each line break piece as a newline. The two <br>
    // tags become two newlines, and @CritDamageToGive*100@ becomes 10, with the percent sign
    // coming from the text after it.
    for (const auto& piece : card->description) text += piece.type == qorvid::data::PieceType::LineBreak ? "\n" : piece.text;
    EXPECT_EQ(text, "Abilities can critically strike.\n\nGain 10% Critical Strike Damage.");
    EXPECT_FALSE(p::itemCard("nope", data.get()));
}

struct BorderCase {
    const char* what;
    Json item;
    // A view, not a copy: it must refer to text that outlives the case, as the path constants and
    // literals below do.
    std::string_view border;
};
void PrintTo(const BorderCase& c, std::ostream* out) { *out << c.what; }

class ItemBorders : public testing::TestWithParam<BorderCase> {};

// The checks have a fixed precedence that the overlapping cases pin down: an artifact flagged
// radiant keeps the artifact border, and a radiant infinity edge gets the radiant one although its
// id also contains a mythic name.
TEST_P(ItemBorders, ArtifactThenRadiantThenMythic)
{
    EXPECT_EQ(styles::itemBorderTreatment(GetParam().item), GetParam().border);
}

namespace assets = qorvid::data::assets;
// Mythic items are recognised by a part of the id, ignoring letter case, so
// "TFT_Item_InfinityEdge" matches too. The radiant flag must be the JSON value true; the string
// "yes" counts as not radiant, and the result for a plain item is an empty path.
INSTANTIATE_TEST_SUITE_P(Treatments, ItemBorders, testing::Values(
    BorderCase{"artifact", Json{{"id", "tft_item_artifact_fishbones"}}, assets::ornnBorderPath},
    BorderCase{"artifact that is also radiant", Json{{"id", "tft_item_artifact_fishbones"}, {"isRadiant", true}}, assets::ornnBorderPath},
    BorderCase{"radiant", Json{{"id", "tft5_item_warmogsradiant"}, {"isRadiant", true}}, assets::prismaticBorderPath},
    BorderCase{"radiant mythic gets the radiant frame", Json{{"id", "tft5_item_infinityedgeradiant"}, {"isRadiant", true}}, assets::prismaticBorderPath},
    BorderCase{"infinity edge", Json{{"id", "tft_item_infinityedge"}, {"isRadiant", false}}, assets::mythicBorderPath},
    BorderCase{"deathblade", Json{{"id", "tft_item_deathblade"}}, assets::mythicBorderPath},
    BorderCase{"rabadon's deathcap", Json{{"id", "tft_item_rabadonsdeathcap"}}, assets::mythicBorderPath},
    BorderCase{"titan's resolve", Json{{"id", "tft_item_titansresolve"}}, assets::mythicBorderPath},
    BorderCase{"mythic part in any case", Json{{"id", "TFT_Item_InfinityEdge"}}, assets::mythicBorderPath},
    BorderCase{"plain item: none", Json{{"id", "tft_item_bluebuff"}}, ""},
    BorderCase{"isRadiant that is not true: none", Json{{"id", "tft_item_bluebuff"}, {"isRadiant", "yes"}}, ""}));

// The alpha byte is the opacity times 255, rounded and written before the colour, as Qt reads
// #AARRGGBB. 0.2 gives 51, hex 33; 0.3 gives 76.5, which rounds up to 77, hex 4d, where truncation
// would give 4c. With no opacity given the colour keeps its six digits, while an explicit 0.0 must
// still write 00, or a fully transparent colour would come out opaque.
TEST(QmlColors, OpacityAsAlphaByte)
{
    EXPECT_EQ(styles::qmlColor({"#6a7282", 0.2}), "#336a7282");
    EXPECT_EQ(styles::qmlColor({"#6a7282", 0.3}), "#4d6a7282");
    EXPECT_EQ(styles::qmlColor({"#314158", 0.8}), "#cc314158");
    EXPECT_EQ(styles::qmlColor({"#314158"}), "#314158");
    EXPECT_EQ(styles::qmlColor({"#314158", 0.0}), "#00314158");
}

} // namespace
