#include "data/ability_tables.h"
#include "data/ability_text.h"
#include "data/ability_text_style.h"
#include "tests/data/text_rendering_printers.h"

#include <gtest/gtest.h>

#include <vector>

using qorvid::data::Json;
namespace d = qorvid::data;
using d::bonus;
using d::damage;
using d::heal;
using d::indicator;
using d::text;
using Segments = std::vector<d::TextSegment>;

namespace {

const char* const aniviaText =
    "Fire an ice shard at target that deals <magicDamage>@ModifiedDamage@&nbsp;(%i:scaleAP%)</magicDamage> magic "
    "damage. If they are <TFTKeyword>Chilled</TFTKeyword>, the damage Critically&nbsp;Strikes.<br><br>"
    "{{TFT_Keyword_Chill}}<br><br>";

Json aniviaVariables() { return Json::parse(R"({"Damage": [0, 325, 455, 650, 845, 200, 240], "ManaRefund": [10, 10, 10, 10, 10, 10, 10]})"); }

Segments tokenize(const char* source, const char* variables)
{
    if (!variables) return d::tokenizeAbilityText(source, nullptr);
    const Json map = Json::parse(variables);
    return d::tokenizeAbilityText(source, &map);
}

TEST(TokenizeAbilityText, AniviaGivesFourSegments)
{
    const Json variables = aniviaVariables();
    const Segments expected{
        text("Fire an ice shard at target that deals "),
        damage("325/455/650", "magic"),
        indicator("ap"),
        text(" magic damage. If they are Chilled, the damage Critically Strikes.\n\nChill: Reduce Attack Speed"),
    };
    EXPECT_EQ(d::tokenizeAbilityText(aniviaText, &variables), expected);
}

TEST(TokenizeAbilityText, WithoutVariablesEveryPlaceholderAndMarkerVanishes)
{
    const Segments expected{
        text("Fire an ice shard at target that deals "),
        text(" magic damage. If they are Chilled, the damage Critically Strikes.\n\nChill: Reduce Attack Speed"),
    };
    EXPECT_EQ(d::tokenizeAbilityText(aniviaText, nullptr), expected);
    EXPECT_EQ(tokenize("Gain <TFTBonus>@Amount@</TFTBonus> Armor for <scaleAD>fun</scaleAD>.", nullptr),
              (Segments{text("Gain "), text(" Armor for "), text("fun "), text(".")}));
}

TEST(TokenizeAbilityText, AnEmptyMapCountsAsGiven)
{
    // Given but empty: scale markers still become indicators; absent: they vanish.
    EXPECT_EQ(tokenize("Scales with %i:scaleAP%.", "{}"), (Segments{text("Scales with "), indicator("ap"), text(".")}));
    EXPECT_EQ(tokenize("Scales with %i:scaleAP%.", nullptr), (Segments{text("Scales with .")}));
    EXPECT_TRUE(d::tokenizeAbilityText("", nullptr).empty());
    EXPECT_TRUE(tokenize("", "{}").empty());
    EXPECT_TRUE(tokenize("<br><br>", "{}").empty());
}

struct Case {
    const char* what;
    const char* source;
    const char* variables;  // JSON map, or nullptr for none
    Segments expected;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class Tokenize : public testing::TestWithParam<Case> {};

TEST_P(Tokenize, GivesTheExpectedSegments)
{
    const Case& c = GetParam();
    EXPECT_EQ(tokenize(c.source, c.variables), c.expected) << c.what;
}

const Case cases[] = {
    {"a text without tags is one cleaned, substituted segment", "Heal for @Heal@&nbsp;over 3 seconds.",
     R"({"Heal": [0, 100, 150, 200]})", {text("Heal for 100/150/200 over 3 seconds.")}},
    {"an unknown placeholder disappears", "Wait @Nothing@ seconds.", R"({"Damage": [0, 1, 2, 3]})", {text("Wait seconds.")}},
    {"lists with fewer than four values give the empty text", "Deal @Damage@ damage.", R"({"Damage": [0, 1, 2]})",
     {text("Deal damage.")}},
    {"equal star values show once", "Lasts @Duration@ seconds.", R"({"Duration": [0, 2, 2, 2]})", {text("Lasts 2 seconds.")}},
    {"an unknown keyword vanishes", "Hits.{{TFT_Keyword_Nope}}", "{}", {text("Hits.")}},
    {"a known keyword adds its definition", "Applies Sunder.{{TFT_Keyword_Sunder}}", "{}",
     {text("Applies Sunder.\n\nSunder: Reduce Armor")}},
    {"parentheses emptied by a removed marker go", "Deal 5 (%i:scaleAP%) damage.", nullptr, {text("Deal 5 damage.")}},
    {"damage with text after the amount", "<physicalDamage>@ModifiedDamage@ bonus (%i:scaleAD%)</physicalDamage>",
     R"({"Damage": [0, 100, 150, 225]})", {damage("100/150/225", "physical"), indicator("ad"), text(" bonus")}},
    {"an amount of unlike parts shows each part beside its icon",
     "Takes <physicalDamage>@TotalDamage@&nbsp;(%i:scaleAD%%i:scaleAP%)</physicalDamage> damage.",
     R"({"ADDamage": [0, 475, 715, 1105], "APDamage": [0, 40, 60, 100]})",
     {text("Takes "), damage("475%/715%/1105%", "physical"), indicator("ad"), text(" + "), damage("40/60/100", "physical"),
      indicator("ap"), text(" damage.")}},
    {"each part of a heal scales with its own stat", "<scaleHealth>@ModifiedHeal@ (%i:scaleHealth%%i:scaleAP%)</scaleHealth>",
     R"({"PercentHealthHeal": [0, 0.1, 0.1, 0.1], "APHeal": [0, 250, 300, 1200]})",
     {heal("10%", "health"), indicator("health"), text(" + "), heal("250/300/1200", "ap"), indicator("ap")}},
    {"an icon no part stands for stays after the parts", "<physicalDamage>@ModifiedBiteDamage@&nbsp;(%i:scaleAD%%i:scaleHealth%)</physicalDamage>",
     R"({"BiteDamageHealth": [0, 0.03, 0.03, 0.03], "BiteDamageBase": [0, 100, 150, 2000]})",
     {damage("3%", "physical"), indicator("health"), text(" + "), damage("100/150/2000", "physical"), indicator("ad")}},
    {"a lone attack damage amount reads in percent of it", "<physicalDamage>@ModifiedDamage@ (%i:scaleAD%)</physicalDamage>",
     R"({"ADDamage": [0, 100, 150, 1700]})", {damage("100%/150%/1700%", "physical"), indicator("ad")}},
    {"damage without an amount keeps its words", "<trueDamage>true damage</trueDamage>", "{}", {damage("true damage", "true")}},
    {"the amount's rest is dropped when it is only a percent sign", "<magicDamage>@Damage@ %</magicDamage>",
     R"({"Damage": [0, 1, 2, 3]})", {damage("1/2/3", "magic")}},
    {"a heal scales with its first marker", "Heal <scaleHealth>@Heal@ (%i:scaleHealth%%i:scaleAP%)</scaleHealth> Health.",
     R"({"Heal": [0, 200, 240, 280]})",
     {text("Heal "), heal("200/240/280", "health"), indicator("health"), indicator("ap"), text(" Health.")}},
    {"a bonus without a marker has no scale stat", "Gain <TFTBonus>@AttackSpeed*100@%</TFTBonus> Attack Speed.",
     R"({"AttackSpeed": [0, 0.25, 0.3, 0.35]})", {text("Gain "), bonus("25/30/35%"), text(" Attack Speed.")}},
    {"attack speed markers read attackspeed", "Gain <TFTBonus>@Stacks@ (%i:scaleAS%)</TFTBonus>.", R"({"Stacks": [0, 1, 1, 1]})",
     {text("Gain "), bonus("1", "attackspeed"), indicator("attackspeed"), text(".")}},
    {"other pairs give their words and a blank", "<spellPassive>Passive:</spellPassive> Gain armor.", "{}",
     {text("Passive: "), text(" Gain armor.")}},
    {"tag names match in any case", "<MAGICDAMAGE>@Damage@</magicdamage> hit", R"({"Damage": [0, 5, 6, 7]})",
     {damage("5/6/7", "magic"), text(" hit")}},
    {"a paragraph break at a pair survives", "Hit.<br><br><spellActive>Active:</spellActive> Jump.", "{}",
     {text("Hit.\n\n"), text("Active: "), text(" Jump.")}},
    {"whitespace alone between pairs keeps amounts apart", "<TFTBonus>@A@</TFTBonus> <TFTBonus>@B@</TFTBonus>",
     R"({"A": [0, 1, 1, 1], "B": [0, 2, 2, 2]})", {bonus("1"), text(" "), bonus("2")}},
    {"a non-breaking space before a pair counts as a blank", "Reduce Armor by&nbsp;<TFTBonus>@A@</TFTBonus>.",
     R"({"A": [0, 5, 5, 5]})", {text("Reduce Armor by "), bonus("5"), text(".")}},
    {"a scale icon of another stat becomes its values", "Gain @Souls@ souls %i:scaleLevel%.", R"({"Souls": [0, 1, 2, 3], "Level": [0, 4, 5, 6]})",
     {text("Gain 1/2/3 souls 4/5/6.")}},
    {"suppressed scale icons vanish", "Souls (%i:scaleSouls%) count.", "{}", {text("Souls count.")}},
    {"a scale marker outside any pair is drawn as an indicator", "Power: 5%&nbsp;%i:scaleAP%) left", "{}",
     {text("Power: 5% "), indicator("ap"), text(") left")}},
    {"live counters show nothing, their tracker label goes with them",
     "Pay out.&nbsp;(Needed: @TFTUnitProperty.:TFT16_DravenTakedownsRemaining@, Earned: @TFTUnitProperty.:TFT16_DravenGoldGenerated@g) Next (@TFTUnitProperty.:TFT16_Mel_ManaSpent@/@Mana@).",
     R"({"Mana": [0, 100, 100, 100]})", {text("Pay out. Next .")}},
    {"an empty live counter takes its parentheses along", "Gain health.&nbsp;(So far: @TFTUnitProperty.:TFT16_Sion_BonusHealth@)<br>Next.", "{}",
     {text("Gain health. \nNext.")}},
    {"Modified fractions below ten are percentages of a hundred", "Deal @ModifiedDamage@ damage.",
     R"({"Damage": [0, 0.5, 0.75, 1.25]})", {text("Deal 50%/75%/125% damage.")}},
    {"Modified values ignore zero entries", "Deal @ModifiedDamage@ damage.", R"({"Damage": [0, 0, 0.5, 0]})",
     {text("Deal 0%/50%/0% damage.")}},
    {"Modified whole values below ten are counts, not ratios", "Hit @ModifiedNumAttacks@ times.",
     R"({"NumAttacks": [0, 8, 8, 9]})", {text("Hit 8/8/9 times.")}},
    {"a Modified fraction followed by the game's own sign is not doubled", "Has @ModifiedSpeed@% more.",
     R"({"Speed": [0, 0.1, 0.2, 0.3]})", {text("Has 10/20/30% more.")}},
    {"Ratio names are scaled and not percent-marked", "Steal @ManaRatio@ mana.", R"({"ManaRatio": [0, 0.1, 0.2, 0.3]})",
     {text("Steal 10/20/30 mana.")}},
    {"PercentOf names are scaled and percent-marked", "Deal @PercentOfHealth@ more.", R"({"PercentOfHealth": [0, 0.1, 0.1, 0.1]})",
     {text("Deal 10% more.")}},
};

INSTANTIATE_TEST_SUITE_P(EdgeCases, Tokenize, testing::ValuesIn(cases));

// How the open points were decided: no raw markup ever reaches the player.
const Case decisions[] = {
    {"a multiplier sets no percent flag: the game writes its own sign", "Gain @BonusAD*100@% AD.",
     R"({"BonusAD": [0, 0.1, 0.2, 0.3]})", {text("Gain 10/20/30% AD.")}},
    {"a multiplier without a sign after it shows plain numbers", "Every @BonusAD*100@ stacks.", R"({"BonusAD": [0, 0.1, 0.1, 0.1]})",
     {text("Every 10 stacks.")}},
    {"a decimal multiplier", "Heals @Heal*0.5@.", R"({"Heal": [0, 10, 20, 30]})", {text("Heals 5/10/15.")}},
    {"a percent-like name followed by its own sign is not doubled", "Gain @BonusPercent@% more.",
     R"({"BonusPercent": [0, 25, 35, 45]})", {text("Gain 25/35/45% more.")}},
    {"a percent-like name that holds an amount gets no sign", "Gain @BonusHealth@ Health.",
     R"({"BonusHealth": [0, 400, 550, 9999]})", {text("Gain 400/550/9999 Health.")}},
    {"paired conditional spans show the unit on its own", "Base.<ShowIfNot.Partner> Alone.</ShowIfNot.Partner><ShowIf.Partner> Together @X@.</ShowIf.Partner>",
     R"({"X": [0, 1, 1, 1]})", {text("Base. Alone.")}},
    {"a lone conditional span shows its content", "Base.<ShowIf.RegionA><br>Region A.</ShowIf.RegionA>", "{}", {text("Base.\nRegion A.")}},
    {"tags with digits, underscores or dots go, their words stay", "Equip <TFT_Aphelios_Infernum>Infernum</TFT_Aphelios_Infernum> on <TFT16_Moonlight>Moonlit</TFT16_Moonlight> foes.",
     "{}", {text("Equip Infernum on Moonlit foes.")}},
    {"stray icon markers go", "Deal 120% %i:TFTBaseAD% physical damage.", "{}", {text("Deal 120% physical damage.")}},
    {"an icon marker without its closing sign goes", "Deal 5 %i:TFTBaseAD damage", nullptr, {text("Deal 5 damage")}},
    {"placeholders of other shapes go", "A @Foo.Bar@ B @Foo*0.5@ C", nullptr, {text("A B C")}},
    {"marker bytes in the source cannot forge a marker", "A \x1E" "AP\x1F B", "{}", {text("A AP B")}},
};

INSTANTIATE_TEST_SUITE_P(Decisions, Tokenize, testing::ValuesIn(decisions));

TEST(CleanAbilityMarkup, AppliesItsStepsInOrder)
{
    const std::pair<const char*, const char*> table[] = {
        {"a<br>b<BR/>c<br />d", "a\nb\nc\nd"},
        {"<b>bold</b> and <i/>", "bold and"},
        {"empty ( ) and () go, (x) stays", "empty and go, (x) stays"},
        {"x (%i:scaleAP%) y", "x y"},
        {"&nbsp;&lt;&gt;&amp;&quot;", "<>&\""},
        {"a \t  b", "a b"},
        {"a\n\n\n\nb", "a\n\nb"},
        {"  trimmed  ", "trimmed"},
        {"&amp;lt;", "&lt;"},
        {"<ShowIf.X>kept</ShowIf.X>", "kept"},
        {"a %i:TFTBaseAD% b", "a b"},
        {"5 < 6 > 4", "5 < 6 > 4"},
    };
    for (const auto& [source, expected] : table) EXPECT_EQ(d::cleanAbilityMarkup(source), expected) << source;
}

TEST(AbilityTextStyle, ColorsAmountsByTypeAndStat)
{
    EXPECT_EQ(d::segmentColor(damage("1", "magic")), "#2ea8c0");
    EXPECT_EQ(d::segmentColor(damage("1", "physical")), "#e98e32");
    EXPECT_EQ(d::segmentColor(damage("1", "true")), "#ffffff");
    const std::pair<const char*, const char*> byStat[] = {
        {"ap", "#2ea8c0"}, {"ad", "#e98e32"}, {"health", "#00cc00"}, {"armor", "#ffd700"},
        {"mr", "#8b5cf6"}, {"mana", "#0099ff"}, {"attackspeed", "#ffd700"},
    };
    for (const auto& [stat, color] : byStat) {
        EXPECT_EQ(d::segmentColor(bonus("1", stat)), color) << stat;
        EXPECT_EQ(d::segmentColor(heal("1", stat)), color) << stat;
    }
    EXPECT_EQ(d::segmentColor(bonus("1")), "#ffffff");
    EXPECT_EQ(d::segmentColor(heal("1")), "#00cc00");
    EXPECT_EQ(d::segmentColor(text("x")), "");
    EXPECT_EQ(d::indicatorIconKey("mr"), "magicResist");
    EXPECT_EQ(d::indicatorIconKey("attackspeed"), "attackSpeed");
    EXPECT_EQ(d::indicatorIconKey("souls"), "");
}

TEST(AbilityTables, GlossaryAndSuppressedStatsAreComplete)
{
    EXPECT_EQ(d::keywordGlossary().size(), 9u);
    EXPECT_EQ(d::keywordGlossary().front().first, "Burn");
    EXPECT_EQ(d::suppressedScaleStats().size(), 11u);
    EXPECT_EQ(d::damageColors().size(), 7u);
}

} // namespace
