// Every ability and description of the compiled-in dataset renders without leftover markup.
#include "data/ability_text.h"
#include "data/compiled_in_set_data.h"
#include "data/description_text.h"
#include "data/record.h"
#include "data/set_data.h"
#include "tests/data/text_rendering_printers.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

using qorvid::data::Json;
namespace d = qorvid::data;

namespace {

const d::SetData& loaded()
{
    static const d::SetDataPtr set = d::makeSetData(d::loadCompiledInSetData());
    return *set;
}

const Json* member(const Json& record, const char* key)
{
    const auto it = record.find(key);
    return it == record.end() ? nullptr : &*it;
}

// The markup a player must never see: placeholders, icon markers, keyword references and tags.
std::string leftoverMarkup(const std::string& shown)
{
    for (const char* sign : {"@", "%i:", "{{", "}}", "&nbsp;", "&amp;", "\x1E", "\x1F", "\x1D"})
        if (shown.find(sign) != std::string::npos) return sign;
    for (std::size_t at = shown.find('<'); at != std::string::npos; at = shown.find('<', at + 1)) {
        const char next = at + 1 < shown.size() ? shown[at + 1] : '\0';
        if (next == '/' || std::isalpha(static_cast<unsigned char>(next))) return std::string(shown, at, 2);
    }
    return {};
}

std::string joined(const std::vector<d::TextSegment>& segments)
{
    std::string all;
    for (const d::TextSegment& segment : segments) all += segment.text + segment.damageType + segment.scaleStat + segment.stat;
    return all;
}

std::string joined(const d::DisplayPieces& pieces)
{
    std::string all;
    for (const d::DisplayPiece& piece : pieces) all += piece.text;
    return all;
}

TEST(CompiledInText, AbilitiesRenderCleanlyWithAndWithoutVariables)
{
    ASSERT_FALSE(loaded().champions().empty());
    for (const d::RecordView& view : loaded().champions()) {
        const Json& champion = *view.record;
        const std::string_view source = d::stringField(champion, "abilityText");
        for (const Json* variables : {member(champion, "abilityVariables"), static_cast<const Json*>(nullptr)}) {
            const auto segments = d::tokenizeAbilityText(source, variables);
            const std::string shown = joined(segments);
            EXPECT_EQ(leftoverMarkup(shown), "") << d::recordId(champion) << ": " << shown;
            if (!source.empty()) {
                EXPECT_FALSE(shown.empty()) << d::recordId(champion);
            }
        }
    }
}

TEST(CompiledInText, ItemDescriptionsRenderCleanlyWithAndWithoutEffects)
{
    for (const d::RecordView& view : loaded().items()) {
        const Json& item = *view.record;
        const std::string_view source = d::stringField(item, "description");
        for (const Json* effects : {member(item, "effects"), static_cast<const Json*>(nullptr)}) {
            const std::string shown = joined(d::renderItemDescription(source, effects));
            EXPECT_EQ(leftoverMarkup(shown), "") << d::recordId(item) << ": " << shown;
            if (!source.empty()) {
                EXPECT_FALSE(shown.empty()) << d::recordId(item);
            }
        }
    }
}

TEST(CompiledInText, AugmentDescriptionsRenderCleanlyWithTheirEffects)
{
    for (const d::RecordView& view : loaded().augments()) {
        const Json& augment = *view.record;
        const std::string_view source = d::stringField(augment, "description");
        const std::string shown = joined(d::renderAugmentDescription(source, member(augment, "effects")));
        EXPECT_EQ(leftoverMarkup(shown), "") << d::recordId(augment) << ": " << shown;
        if (!source.empty()) {
            EXPECT_FALSE(shown.empty()) << d::recordId(augment);
        }
    }
}

TEST(CompiledInText, TraitDescriptionsRenderCleanlyWithAndWithoutEffects)
{
    for (const d::RecordView& view : loaded().traits()) {
        const Json& trait = *view.record;
        const std::string_view source = d::stringField(trait, "description");
        for (const Json* effects : {member(trait, "effects"), static_cast<const Json*>(nullptr)}) {
            const std::string shown = d::renderTraitDescription(source, effects);
            EXPECT_EQ(leftoverMarkup(shown), "") << d::recordId(trait) << ": " << shown;
            if (!source.empty()) {
                EXPECT_FALSE(shown.empty()) << d::recordId(trait);
            }
        }
    }
}

const Json& withId(const d::RecordViews& views, std::string_view id)
{
    for (const d::RecordView& view : views)
        if (d::recordId(*view.record) == id) return *view.record;
    throw std::runtime_error("no record " + std::string(id));
}

TEST(CompiledInText, TheWorkedExamplesHoldOnTheShippedData)
{
    const Json& anivia = withId(loaded().champions(), "tft16_anivia");
    const auto segments = d::tokenizeAbilityText(d::stringField(anivia, "abilityText"), member(anivia, "abilityVariables"));
    ASSERT_EQ(segments.size(), 4u);
    EXPECT_EQ(segments[1], d::damage("325/455/650", "magic"));
    EXPECT_EQ(segments[2], d::indicator("ap"));
    EXPECT_TRUE(segments[3].text.ends_with("\n\nChill: Reduce Attack Speed"));

    const Json& bruiser = withId(loaded().traits(), "TFT16_Brawler");
    EXPECT_TRUE(d::renderTraitDescription(d::stringField(bruiser, "description"), member(bruiser, "effects"))
                    .ends_with("\n\n(2) 25%\n(4) 45%\n(6) 65%"));

    const Json& edge = withId(loaded().items(), "tft_item_infinityedge");
    const d::DisplayPieces pieces = d::renderItemDescription(d::stringField(edge, "description"), member(edge, "effects"));
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[1], d::lineBreak());
    EXPECT_EQ(pieces[2], d::lineBreak());
    EXPECT_NE(pieces[3].text.find("10% Critical Strike Damage"), std::string::npos);
}

// The numbers a player reads in an ability are the game's variables: counts stay counts, a computed
// amount shows each of its parts (an Attack Damage part in percent of it, never added to an Ability Power
// part), a share of a stat reads as a percentage, and live counters show nothing.
TEST(CompiledInText, AbilityNumbersAreTheGamesVariables)
{
    const struct {
        const char* championId;
        const char* shown;       // a phrase of the rendered text
        const char* neverShown;  // a wrong reading it replaced, or nullptr
    } cases[] = {
        {"tft16_aphelios", "Severum for the next 8 attacks", "800"},
        {"tft16_gwen", "snipping 5 times", "500 times"},
        {"tft16_leblanc", "as many as 3 other enemies", "300 other"},
        {"tft16_volibear", "Bite and mark the target for 3% + 100/150/2000 physical damage", "for 3 physical"},
        {"tft16_volibear", "He gains 400/550/9999 Health", "400%"},
        {"tft16_viego", "Has 10% extra Attack Speed", "600%"},
        {"tft16_brock", "hitting EVERY enemy for 2% + 150/200/1500 physical damage", "for 2 physical"},
        {"tft16_brock", "each hitting enemies for 200%/375%/600% + 20/30/100 physical damage", nullptr},
        {"tft16_braum", "with 55%/55%/90% Durability", "with  Durability"},
        {"tft16_wukong", "Gain 100/110/400 Armor and Magic Resist", "Gain  Armor"},
        {"tft16_tryndamere", "gaining 15% Durability", "gaining  Durability"},
        {"tft16_draven", "Every 11 Adoration stacks pay out 1/3/5 Gold.", "Gold Earned"},
        {"tft16_yorick", "Heal 325/370/500 Health", nullptr},
        {"tft16_garen", "healing 10% + 250/300/1200 across the spin", nullptr},
        {"tft16_garen", "adjacent enemies take 100%/150%/1700% physical damage", "100/150/1700"},
        {"tft16_leona", "is lowered by 15/30/60.", nullptr},
        {"tft16_jarvaniv", "give every ally 20%/25%/50% Attack Speed", nullptr},
        {"tft16_anivia", "deals 325/455/650 magic damage", nullptr},
        // Amounts computed from several variables.
        {"tft16_volibear", "up to two hexes away for 200/300/4000 physical", nullptr},
        {"tft16_volibear", "strikes a nearby enemy for 50/75/999 magic damage", nullptr},
        {"tft16_rumble", "in a cone for 180%/270%/405% magic damage", "1.8"},
        {"tft16_draven", "It deals 120%/170%/290% + 10/15/25 physical damage", "130/185/315"},
        {"tft16_twistedfate", "3 cards in a cone for 70/105/160 magic damage", nullptr},
        {"tft16_ashe", "with 45%/64%/99% + 6.6/9.9/13 damage to enemies beside it", "51/74/112"},
        {"tft16_shyvana", "hitting enemies inside for 185%/275%/12345% + 20/30/1234 physical damage", "13579"},
        {"tft16_ryze", "adds 6% extra true damage", "adds 235"},
        {"tft16_ryze", "Blasts deal 5% more damage", nullptr},
        {"tft16_ryze", "ticking 3 times across", nullptr},
        {"tft16_missfortune", "every later wave deals 94%/143%/3000% + 9.75/16/70 physical", "3070"},
        {"tft16_aatrox", "A slam onto the target dealing 152%/320%/3840% + 24/40/160 physical", "176/360/4000"},
        {"tft16_zilean", "the bomb bursts for 150/225/4000 magic", nullptr},
        {"tft16_ziggs", "deals 100% + 40/65/500 magic damage to each unit", "140/165/600"},
        {"tft16_galio", "blasts the area around its target for 380%/570%/9000% magic", nullptr},
        {"tft16_belveth", "In this form she has 33%/33%/133% Attack Speed", nullptr},
        {"tft16_drmundo", "healing 6% + 60/80/100 Health per second", "0.06"},
        {"tft16_caitlyn", "takes 475%/715%/1105% + 40/60/100 physical damage", "515/775/1205"},
        {"tft16_galio", "slams down for 350%/525%/5000% + 150%/225%/1000% extra magic damage", nullptr},
        {"tft16_braum", "nearby enemies take 20%/30%/325% + 15/25/1050 magic damage", nullptr},
        // The one variable only the champion's own names tell.
        {"tft16_kalista", "Conjure 20 spears", nullptr},
        {"tft16_lux", "it deals 30/45/100 magic damage to the first 2 enemies", nullptr},
        {"tft16_milio", "its final bounce deals 160/240/375 magic damage", nullptr},
        {"tft16_azir", "all of them instead deal 70/105/5000 magic damage", nullptr},
        {"tft16_annie", "hurl a fireball at the target for 240/360/3000 magic", nullptr},
        {"tft16_fizz", "add 50/75/600 extra magic", nullptr},
        {"tft16_thex", "each hitting for 36%/63%/500% + 2.5/3.75/38 physical", "39/66/538"},
    };
    for (const auto& c : cases) {
        const Json* champion = loaded().championById(c.championId);
        ASSERT_NE(champion, nullptr) << c.championId;
        std::string shown;
        for (const d::TextSegment& segment :
             d::tokenizeAbilityText(d::stringField(*champion, "abilityText"), member(*champion, "abilityVariables")))
            shown += segment.text;
        EXPECT_NE(shown.find(c.shown), std::string::npos) << c.championId << ": " << shown;
        if (c.neverShown) {
            EXPECT_EQ(shown.find(c.neverShown), std::string::npos) << c.championId << ": " << shown;
        }
    }
}

} // namespace
