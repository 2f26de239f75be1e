#include "data/description_text.h"
#include "data/formula_placeholders.h"
#include "tests/data/text_rendering_printers.h"

#include <gtest/gtest.h>

using qorvid::data::Json;
namespace d = qorvid::data;
using d::lineBreak;
using d::plain;
using d::styled;
using Pieces = d::DisplayPieces;

namespace {

const char* const infinityEdge =
    "Abilities can critically strike.<br><br>If the holder's abilities can already critically strike, gain "
    "@CritDamageToGive*100@% Critical Strike Damage instead.";

const char* const bruiser =
    "Your team gains @TeamFlatHealth@ maximum Health. Bruisers gain more.<br><br><expandRow>(@MinUnits@) "
    "@BonusPercentHealth*100@% %i:scaleHealth%</expandRow>";

Json bruiserEffects()
{
    return Json::parse(R"([
        {"minUnits": 2, "maxUnits": 3, "style": 1, "variables": {"BonusPercentHealth": 0.25, "TeamFlatHealth": 150}},
        {"minUnits": 4, "maxUnits": 5, "style": 3, "variables": {"BonusPercentHealth": 0.44999998807907104, "TeamFlatHealth": 150}},
        {"minUnits": 6, "maxUnits": 25000, "style": 5, "variables": {"BonusPercentHealth": 0.6499999761581421, "TeamFlatHealth": 150}}
    ])");
}

std::string formulas(const char* text, const char* variables, std::optional<int> star = std::nullopt)
{
    if (!variables) return d::evaluateFormulaPlaceholders(text, nullptr, star);
    const Json map = Json::parse(variables);
    return d::evaluateFormulaPlaceholders(text, &map, star);
}

TEST(RenderTraitDescription, BruiserHasOneLinePerBreakpoint)
{
    const Json effects = bruiserEffects();
    EXPECT_EQ(d::renderTraitDescription(bruiser, &effects),
              "Your team gains 150 maximum Health. Bruisers gain more.\n\n(2) 25%\n(4) 45%\n(6) 65%");
}

TEST(RenderItemDescription, InfinityEdgeIsTwoParagraphsWithNothingColored)
{
    const Json effects = Json::parse(R"({"AD": 0.3499999940395355, "CritChance": 35, "CritDamageToGive": 0.10000000149011612})");
    const Pieces expected{
        plain("Abilities can critically strike."),
        lineBreak(),
        lineBreak(),
        plain("If the holder's abilities can already critically strike, gain 10% Critical Strike Damage instead."),
    };
    EXPECT_EQ(d::renderItemDescription(infinityEdge, &effects), expected);
}

TEST(EvaluateFormulaPlaceholders, FillsNamesAndEvaluatesArithmetic)
{
    const std::tuple<const char*, const char*, const char*> table[] = {
        {"@CritDamageToGive*100@%", R"({"CritDamageToGive": 0.10000000149011612})", "10%"},
        {"@Gold@ gold", R"({"Gold": 3})", "3 gold"},
        {"@A+B@", R"({"A": 1, "B": 2.5})", "3.5"},
        {"@(A-B)/2@", R"({"A": 10, "B": 4})", "3"},
        {"@ A * 100 @", R"({"A": 0.123})", "12.3"},
        {"@-A@", R"({"A": 5})", "-5"},
        {"@A/B@", R"({"A": 1, "B": 3})", "0.33"},
        {"@{1543aa48}*100@", R"({"{1543aa48}": 0.15000000596046448})", "15"},
        {"@1StarAoEDamage@", R"({"1StarAoEDamage": 100})", "100"},
        {"lone value @AP@ is rounded", R"({"AP": 0.15000000596046448})", "lone value 0.15 is rounded"},
        {"@Missing*100@ gone", R"({"Other": 1})", " gone"},
        {"@Null@ gone", R"({"Null": null})", " gone"},
        {"@TFTUnitProperty.:TFT_Augment_DeadlierCaps_TRAKey@", R"({"A": 1})", ""},
        {"@TFT_Augment_Thing@", R"({"TFT_Augment_Thing": 1})", ""},
        {"@A/B@ by zero", R"({"A": 1, "B": 0})", " by zero"},
        {"no closing @ sign", R"({"A": 1})", "no closing @ sign"},
        {"two at-signs @@ are no placeholder", R"({"Gold": 3})", "two at-signs @@ are no placeholder"},
        {"@@Gold@", R"({"Gold": 3})", "@3"},
        {"@List@", R"({"List": [1, 2, 3]})", "1,2,3"},
    };
    for (const auto& [source, variables, expected] : table) EXPECT_EQ(formulas(source, variables), expected) << source;
}

TEST(EvaluateFormulaPlaceholders, ReadsListsAtTheStarLevel)
{
    EXPECT_EQ(formulas("@List@", R"({"List": [1, 2, 3]})", 3), "3");
    EXPECT_EQ(formulas("@List@", R"({"List": [1, 2, 3]})", 9), "3");
    EXPECT_EQ(formulas("@List@", R"({"List": [1, 2, 3]})", 0), "1");
    EXPECT_EQ(formulas("@List@", R"({"List": [1, 0, 0]})", 3), "");
    EXPECT_EQ(formulas("@List@", R"({"List": []})", 3), "");
}

TEST(EvaluateFormulaPlaceholders, LeavesWhatIsNotArithmeticAsTextAndNeverEvaluatesIt)
{
    // The names are filled in; the result is not of the grammar, so it stays as written.
    EXPECT_EQ(formulas("@List*100@", R"({"List": [1, 2]})"), "1,2*100");
    EXPECT_EQ(formulas("@A**2@", R"({"A": 3})"), "3**2");
    EXPECT_EQ(formulas("@alert(1)@", R"({"alert": 1})"), "1(1)");
    EXPECT_EQ(formulas("@x.y*2@", R"({"A": 1})"), "x.y*2");
    EXPECT_EQ(formulas("@List*100@", R"({"List": [0, 0, 0]})", 3), "*100");
}

TEST(EvaluateFormulaPlaceholders, WithoutVariablesEveryPlaceholderDisappears)
{
    EXPECT_EQ(formulas("Gain @Gold@ gold and @A*100@%.", nullptr), "Gain  gold and %.");
}

TEST(RenderItemDescription, EdgeCases)
{
    const Json gold = Json::parse(R"({"AttackSpeedPerStack": 7, "AD": 15, "AP": 20})");
    EXPECT_EQ(d::renderItemDescription("Gain @AttackSpeedPerStack@% stacking Attack Speed each second.", &gold),
              (Pieces{plain("Gain 7% stacking Attack Speed each second.")}));
    EXPECT_EQ(d::renderItemDescription("Gain @AD@ AD and @AP@ Ability Power.", &gold),
              (Pieces{plain("Gain "), styled("15", "#ff8904"), plain(" AD and "), styled("20", "#51a2ff"), plain(" Ability Power.")}));
    EXPECT_EQ(d::renderItemDescription("Gain @Missing*100@% more.", &gold), (Pieces{plain("Gain % more.")}));
    EXPECT_EQ(d::renderItemDescription("Gain @AD@ AD.", nullptr), (Pieces{plain("Gain AD.")}));
    EXPECT_TRUE(d::renderItemDescription("", &gold).empty());
}

TEST(RenderItemDescription, PresentsMarkupThatPairsNothing)
{
    const Json none = Json::object();
    // An outer pair split by a line break, "<li>" items, entities, icon markers and nested pairs.
    EXPECT_EQ(d::renderItemDescription("Effect.<br><br><tftitemrules>[Unique]<br><tftbold>Burn</tftbold>: hurts</tftitemrules>", &none),
              (Pieces{plain("Effect."), lineBreak(), lineBreak(), plain("[Unique]"), lineBreak(), plain("Burn"), plain(": hurts")}));
    EXPECT_EQ(d::renderItemDescription("Gain 2 effects:<li>One.<li>Two.", &none),
              (Pieces{plain("Gain 2 effects:"), lineBreak(), plain("\xE2\x80\xA2 One."), lineBreak(), plain("\xE2\x80\xA2 Two.")}));
    EXPECT_EQ(d::renderItemDescription("A&nbsp;B &amp; C", &none), (Pieces{plain("A B & C")}));
    EXPECT_EQ(d::renderItemDescription("Grant %i:scaleAS% 15% Attack Speed (%i:scaleAD%).", &none),
              (Pieces{plain("Grant "), styled("15%", "#fdc700"), plain(" Attack Speed .")}));
    EXPECT_EQ(d::renderItemDescription("<rules>Deal <magicDamage>5</magicDamage> now</rules>", &none),
              (Pieces{plain("Deal "), styled("5", "#51a2ff"), plain(" now")}));
    EXPECT_EQ(d::renderItemDescription("<ap>5 <b>more</b></ap>", &none), (Pieces{styled("5 more", "#51a2ff")}));
    EXPECT_EQ(d::renderItemDescription("Stray </b> closing and <open> tag", &none), (Pieces{plain("Stray closing and tag")}));
    EXPECT_EQ(d::renderItemDescription("<br><br>Text<br><br><br><br>More<br>", &none),
              (Pieces{plain("Text"), lineBreak(), lineBreak(), plain("More")}));
}

TEST(RenderTaggedText, StylesPairsByTheirNames)
{
    EXPECT_EQ(d::renderTaggedText("<physicalDamage>10</physicalDamage>"), (Pieces{styled("10", "#ff8904")}));
    EXPECT_EQ(d::renderTaggedText("<TRUEDAMAGE>10</TRUEDAMAGE>"), (Pieces{styled("10", "#ffffff")}));
    EXPECT_EQ(d::renderTaggedText("<scaleAD>10</scaleAD> and <scaleAPx>5</scaleAPx>"),
              (Pieces{styled("10", "#ff8904", "ad"), plain(" and "), styled("5", "#51a2ff", "ap")}));
    EXPECT_EQ(d::renderTaggedText("<scaleHealth>10</scaleHealth>"), (Pieces{plain("10")}));
    EXPECT_EQ(d::renderTaggedText("<mana>1</MANA>"), (Pieces{plain("1")}));
    EXPECT_EQ(d::renderTaggedText("<range>2</range>\n<critChance>3</critChance>"),
              (Pieces{styled("2", "#00d3f2"), lineBreak(), styled("3", "#ff6467")}));
    EXPECT_TRUE(d::renderTaggedText("").empty());
}

TEST(AutoTagStatNumbers, WrapsNumbersBeforeStatWords)
{
    const std::pair<const char*, const char*> table[] = {
        {"Gain 15 AD", "Gain <attackDamage>15</attackDamage> AD"},
        {"10/20/30% attack speed", "<attackSpeed>10/20/30%</attackSpeed> attack speed"},
        {"+25  Ability Power", "+<abilityPower>25</abilityPower> Ability Power"},
        {"5 Crit Damage", "<critDamage>5</critDamage> Crit Damage"},
        {"5 Critical Strike Chance", "<critChance>5</critChance> Critical Strike Chance"},
        {"3 Burn", "<trueDamage>3</trueDamage> Burn"},
        {"3 Wound and 4 Shred", "<magicDamage>3</magicDamage> Wound and <magicDamage>4</magicDamage> Shred"},
        {"15 HP", "<health>15</health> HP"},
        {"7% stacking Attack Speed", "7% stacking Attack Speed"},
        {"15AD", "15AD"},
        {"abc15 MR", "abc<magicResist>15</magicResist> MR"},
        // No word boundary is required after the word.
        {"12 apples", "<abilityPower>12</abilityPower> apples"},
        {"1/ 2 AS", "1/ <attackSpeed>2</attackSpeed> AS"},
        {"no numbers", "no numbers"},
    };
    for (const auto& [source, expected] : table) EXPECT_EQ(d::autoTagStatNumbers(source), expected) << source;
}

TEST(RenderAugmentDescription, FillsAtThreeStarsAndKeepsLineBreaks)
{
    const Json gold = Json::parse(R"({"Gold": 6, "List": [1, 2, 3]})");
    EXPECT_EQ(d::renderAugmentDescription("Gain @Gold@ gold.", &gold), (Pieces{plain("Gain 6 gold.")}));
    EXPECT_EQ(d::renderAugmentDescription("Stage @List@.<br><rules>Rules&nbsp;here.</rules>", &gold),
              (Pieces{plain("Stage 3."), lineBreak(), plain("Rules here.")}));
    EXPECT_EQ(d::renderAugmentDescription("Gain @Gold@ gold.", nullptr), (Pieces{plain("Gain @Gold@ gold.")}));
    // The game writes a placeholder's name in another case than its variable's ("@Rounds@", "rounds").
    const Json lowerCase = Json::parse(R"({"rounds": 3, "Rounds": 4, "gold": 2})");
    EXPECT_EQ(d::renderAugmentDescription("In @Rounds@ rounds gain @Gold*2@ gold.", &lowerCase), (Pieces{plain("In 4 rounds gain 4 gold.")}));
    const Json traitEffects = Json::parse(R"([{"minUnits": 2, "variables": {"Armor": 5, "Bonus": 7}}])");
    EXPECT_EQ(d::renderTraitDescription("Gain @armor@.<br><row>(@MinUnits@) @BONUS@</row>", &traitEffects), "Gain 5.\n(2) 7");
    EXPECT_EQ(d::renderAugmentDescription("<b>5 AD</b>", &gold), (Pieces{plain("5 AD")}));
}

TEST(RenderTraitDescription, EdgeCases)
{
    const Json empty = Json::array();
    EXPECT_EQ(d::renderTraitDescription("Gain @X@ armor %i:scaleArmor%.<br><row>(@MinUnits@) @Y@</row>", &empty), "Gain armor .");
    EXPECT_EQ(d::renderTraitDescription("Gain @X@ armor.", nullptr), "Gain armor.");
    const Json two = Json::parse(R"([{"minUnits": 2, "variables": {"V": 1, "Z": 9}}, {"minUnits": 4, "variables": {"V": 2}}])");
    EXPECT_EQ(d::renderTraitDescription("Team.<br><row>(@MinUnits@) @V@</row><br><row>(@MinUnits@) @V@</row><br><row>@V@ and @Z@</row>", &two),
              "Team.\n(2) 1\n(4) 2\n1 and 9");
    EXPECT_EQ(d::renderTraitDescription("<expandRow>@V@ armor</expandRow>", &two), "(2) 1 armor\n(4) 2 armor");
    EXPECT_EQ(d::renderTraitDescription("<expandRow>@V*10@ , and @Missing@ .</expandRow>", &two), "(2) 10, and.\n(4) 20, and.");
    const Json nulls = Json::parse(R"([{"minUnits": 3, "variables": {"V": null}}])");
    EXPECT_EQ(d::renderTraitDescription("<row>(@MinUnits@) @V@%</row>", &nulls), "(3)");
    EXPECT_EQ(d::renderTraitDescription("", &two), "");
}

// What the game fills in during a game (live counters) or by a path chosen in it shows nothing, and
// takes its label, its "%" and the punctuation around it along.
TEST(RenderTraitDescription, LiveCountersAndMissingValuesLeaveNoStrayLabels)
{
    const Json one = Json::parse(R"([{"minUnits": 3, "variables": {"BladesFlatDamage": 3, "RoundsToCraft": 4}}])");
    const struct {
        const char* what;
        const char* text;
        const char* shown;
    } cases[] = {
        {"a counter line goes with its label", "Feed him.<br><br>Stats so far: @TFTUnitProperty.:A@&nbsp;%i:scaleHealth%, @TFTUnitProperty.:B@%&nbsp;%i:scaleAS%",
         "Feed him."},
        {"a counter after a sentence leaves the sentence", "Earn a charm.@TFTUnitProperty.trait:X@", "Earn a charm."},
        {"a counter in rules with a filled number", "Forge.<br><br><rules>Forge progress: @TFTUnitProperty.:P@/@RoundsToCraft@</rules>", "Forge."},
        {"a label line of its own goes too", "Stats.<br><br>Bonus Stats now:<br>@TFTUnitProperty.:X*100@% %i:scaleAD%<br><br>Serpents held: @TFTUnitProperty.:S@",
         "Stats."},
        {"a path-dependent row keeps its words", "Shield up.<br><br><row>(@MinUnits@) @ShieldAmount*100@%&nbsp;%i:scaleHealth%&nbsp;Shield, @ADAP*100@%&nbsp;%i:scaleAD%%i:scaleAP%</row>",
         "Shield up.\n\n(3) Shield"},
        {"parentheses emptied by a removed icon go", "Earn Silver Serpents (%i:scaleSerpents%), more with takedowns.",
         "Earn Silver Serpents, more with takedowns."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(d::renderTraitDescription(c.text, &one), c.shown) << c.what;
        const std::string withoutEffects = d::renderTraitDescription(c.text, nullptr);
        EXPECT_EQ(withoutEffects.find("TFTUnitProperty"), std::string::npos) << c.what;
        EXPECT_EQ(withoutEffects.find(':'), std::string::npos) << c.what << ": " << withoutEffects;
    }
}

TEST(SubstituteDescriptionVariables, FillsKnownNamesAndDropsTheRest)
{
    const Json map = Json::parse(R"({"Armor": 20, "Ratio": 0.25, "{1543aa48}": 3})");
    EXPECT_EQ(d::substituteDescriptionVariables("Gain @Armor@ armor and @Ratio*100@% more, @ Armor @.", &map),
              "Gain 20 armor and 25% more, 20.");
    EXPECT_EQ(d::substituteDescriptionVariables("Hashed @{1543aa48}@ and gone @Other@ @A.b:c@ %i:scaleAP% x", &map),
              "Hashed 3 and gone x");
    EXPECT_EQ(d::substituteDescriptionVariables("Line one \n  line two", &map), "Line one\nline two");
}

TEST(CleanDescriptionMarkup, KeepsEmptyParenthesesAndBlankLines)
{
    EXPECT_EQ(d::cleanDescriptionMarkup("a ( ) b<br><br><br><br>c"), "a ( ) b\n\n\n\nc");
    EXPECT_EQ(d::cleanDescriptionMarkup("<TFT16_X>x</TFT16_X> (%i:scaleAP%)&nbsp;y"), "x y");
}

TEST(DescriptionTables, StylesAndStatWordsAreComplete)
{
    EXPECT_EQ(d::tagStyles().size(), 11u);
    EXPECT_EQ(d::statWordTags().size(), 16u);
    EXPECT_EQ(d::tagStyleOf("MAGICRESIST")->color, "#c27aff");
    EXPECT_EQ(d::tagStyleOf("maxHealth")->icon, "health");
    EXPECT_EQ(d::tagStyleOf("nothing"), nullptr);
}

} // namespace
