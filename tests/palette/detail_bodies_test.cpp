// What each detail body shows for a record, without a window: the kind the frame recognizes, and the
// sections and values the bodies' presenters hand to QML.

#include "data/record.h"
#include "palette/detail/champion_body.h"
#include "palette/detail/comp_body.h"
#include "palette/detail/detail_kind.h"
#include "palette/detail/detail_values.h"
#include "palette/detail/game_info_body.h"
#include "palette/detail/record_bodies.h"
#include "palette/presentation/stat_list_value.h"

#include "tests/palette/palette_test_support.h"
#include "tests/state/case_name.h"

#include <QColor>
#include <QMetaProperty>
#include <QStringList>
#include <QVariantList>

#include <gtest/gtest.h>

#include <algorithm>

namespace p = qorvid::palette;
namespace dt = qorvid::palette::detail;
using qorvid::data::Json;

namespace {

// The cases share this one compiled-in set, so the ids, names and numbers expected below belong to
// its records. A change to that data can fail a case here without any change to the presenters.
const qorvid::data::SetData& data() { return *palette_test::compiledInData(); }

// Looks an id up by walking the views in order and returns the first match. The reference is to
// the record a view points at, not to the view, so it stays good for as long as the set holds that
// record. An unknown id throws instead of giving back an empty record, so the failing case reports
// which id was missing.
const Json& record(const qorvid::data::RecordViews& views, std::string_view id)
{
    for (const auto& view : views)
        if (qorvid::data::recordId(*view.record) == id) return *view.record;
    throw std::runtime_error("no compiled-in record " + std::string(id));
}

std::string text(const QString& value) { return value.toStdString(); }

// The names of typed entries, in their order.
template <typename Entry>
std::vector<std::string> names(const QList<Entry>& list)
{
    std::vector<std::string> out;
    for (const Entry& entry : list) out.push_back(text(entry.name));
    return out;
}

// The value column of a stats panel, keyed by stat.
std::map<std::string, std::string> statValues(const dt::ChampionBodyValue& body)
{
    // Both columns go into one map, so a check by key does not depend on the side a stat stands
    // on. If a key stood in both columns the right one would win, because it is read last. The
    // cases read with at(), which throws for a stat the panel lacks and so fails the case.
    std::map<std::string, std::string> values;
    for (const auto* side : {&body.leftStats, &body.rightStats})
        for (const dt::StatLineValue& line : *side) values[text(line.key)] = text(line.value);
    return values;
}

// One row of the kind table. The description also becomes the test's name through caseName; gtest
// takes only letters, digits and underscores there and refuses duplicates within a suite, so two
// descriptions must not come out as the same name.
struct KindCase {
    const char* description;
    Json record;
    p::DetailKind kind;
};

class DetailKindOf : public testing::TestWithParam<KindCase> {};

TEST_P(DetailKindOf, TellsTheKindByTheKeysInOrder)
{
    EXPECT_EQ(p::detailKindOf(GetParam().record), GetParam().kind);
}

// Several rows carry the keys of two kinds, and these fix the order of the checks. Cost beats
// recipe even when cost is null, so the key's presence decides and not its value. Recipe beats
// tier, and tier beats breakpoints, but a team code beside the tier turns the augment into a comp.
// Moving one check in detailKindOf past another can therefore change the kind of a record that has
// both keys.
INSTANTIATE_TEST_SUITE_P(
    Cases, DetailKindOf,
    testing::Values(
        KindCase{"cost makes a champion whatever else it carries", {{"cost", nullptr}, {"recipe", Json::array()}}, p::DetailKind::Champion},
        KindCase{"recipe makes an item", {{"recipe", Json::array()}, {"tier", "gold"}}, p::DetailKind::Item},
        KindCase{"tier alone makes an augment", {{"tier", "gold"}, {"breakpoints", Json::array()}}, p::DetailKind::Augment},
        KindCase{"tier with a team code makes a comp", {{"tier", "S"}, {"teamCode", ""}}, p::DetailKind::Comp},
        KindCase{"breakpoints make a trait", {{"breakpoints", Json::array()}}, p::DetailKind::Trait},
        KindCase{"a custom comp: id, name, team code and time", {{"id", "custom-1"}, {"name", "Mine"}, {"teamCode", "02"}, {"createdAt", 1}}, p::DetailKind::Comp},
        KindCase{"carries make a comp", {{"carries", Json::array()}}, p::DetailKind::Comp},
        KindCase{"category and keywords make game info", {{"category", "pool"}, {"keywords", Json::array()}}, p::DetailKind::GameInfo},
        KindCase{"a category without keywords is nothing", {{"category", "pool"}}, p::DetailKind::None},
        KindCase{"a record of no kind", {{"id", "x"}, {"name", "X"}}, p::DetailKind::None}),
    [](const testing::TestParamInfo<KindCase>& info) { return caseName(info.param.description); });

TEST(ChampionBody, WritesStatsAsThePlayerReadsThem)
{
    // The record holds values that expose the formatting: half a point of health, ratios with the
    // long tail of a 32-bit float, a trait the set does not have, an unlock condition on a
    // champion that is not unlockable, and no entry for attack damage or ability power.
    const Json champion = {{"id", "tft16_x"}, {"name", "Kai'Sa "}, {"cost", 4}, {"traits", {"nosuchtrait"}},
                           {"stats", {{"hp", 700.5}, {"mana", 0}, {"maxMana", 40}, {"attackSpeed", 0.699999988079071}, {"range", 4},
                                      {"armor", 30}, {"mr", 25}, {"critChance", 0.25}, {"critMultiplier", 1.399999976158142}}},
                           {"unlockable", false}, {"unlockConditions", {"Win a fight"}}};
    const dt::ChampionBodyValue body = dt::championBody(champion, data());
    const auto values = statValues(body);
    // 700.5 rounds up to 701. The two stats the record leaves out get different defaults, 0 for
    // attack damage and 100 for ability power, so a missing key must not be treated alike for
    // both.
    EXPECT_EQ(values.at("health"), "701");
    EXPECT_EQ(values.at("ad"), "0");
    EXPECT_EQ(values.at("ap"), "100");
    // Attack speed keeps two decimals, so 0.699999988079071 reads 0.70. The crit values are ratios
    // written as whole percents: 0.25 gives 25% and 1.399999976158142 gives 140%, which shows that
    // the percent is rounded and not truncated to 139.
    EXPECT_EQ(values.at("attackSpeed"), "0.70");
    EXPECT_EQ(values.at("range"), "4");
    EXPECT_EQ(values.at("magicResist"), "25");
    EXPECT_EQ(values.at("critChance"), "25%");
    EXPECT_EQ(values.at("critDamage"), "140%");
    EXPECT_EQ(text(body.manaText), "0 / 40");
    EXPECT_EQ(body.manaFraction, 0.0);
    EXPECT_TRUE(body.unlockConditions.isEmpty()) << "not unlockable: no conditions shown";
    // The file name comes from the champion's name and not from the id, which ends in "x" here.
    // "Kai'Sa " becomes "kaisa": lower case, without the apostrophe and without the trailing
    // space. Any of the three left in would give a different URL.
    EXPECT_EQ(text(body.splashUrls.front()), "image://assets/images/champions-splash/tft16_kaisa_splash_centered_0.tft_set16.png");
    const dt::TraitChipValue chip = body.traitChips.front();
    // A trait key the set does not know still gets a chip. Its label is the key with a capital
    // first letter, and the tooltip is switched off because there is no trait record to fill it
    // from.
    EXPECT_EQ(text(chip.name), "Nosuchtrait");
    EXPECT_FALSE(chip.hasTooltip);
}

TEST(ChampionBody, ShowsTheCompiledInBriarWithAbilityTraitsAndItems)
{
    const dt::ChampionBodyValue body = dt::championBody(record(data().champions(), "tft16_briar"), data());
    EXPECT_EQ(text(body.abilityName), "Blood Frenzy");
    EXPECT_TRUE(body.abilityText.contains("Attack Damage"));
    // Three chips alone would not show that the traits were found, since an unknown trait gets a
    // chip as well. The tooltip flag is what tells a trait found in the set from one that was not.
    EXPECT_EQ(body.traitChips.size(), 3);
    for (const dt::TraitChipValue& chip : body.traitChips) EXPECT_TRUE(chip.hasTooltip);
    // Briar is the game's AD reaper: Attack Damage, crit and omnivamp items.
    EXPECT_EQ(names(body.items),
              (std::vector<std::string>{"Last Whisper", "Infinity Edge", "Bloodthirster", "Hextech Gunblade", "Giant Slayer",
                                        "Edge of Night"}));
    EXPECT_EQ(text(body.cost), "1");
}

TEST(ChampionBody, LeavesTheItemsCellEmptyWhenNothingIsRecommended)
{
    // The record has no role and no traits, and its mana runs against its maximum: 50 of 0.
    // Dividing the two would give infinity, so the presenter has to handle a maximum of 0 before
    // it works out the fraction.
    const Json champion = {{"id", "x"}, {"name", "X"}, {"cost", 1}, {"stats", {{"attackSpeed", 1.0}, {"maxMana", 0}, {"mana", 50}}}};
    const dt::ChampionBodyValue body = dt::championBody(champion, data());
    EXPECT_TRUE(body.items.isEmpty());
    EXPECT_EQ(body.manaFraction, 0.0) << "a maximum of 0 leaves the bar empty";
}

TEST(ChampionBody, TraitChipWithoutBreakpointsHasNoBreakpointsLine)
{
    const Json champion = {{"id", "x"}, {"name", "X"}, {"cost", 1}, {"traits", {"noxus"}}};
    // The chip is reached through a champion, so the lookup of "noxus" in the set is covered too.
    // The case without breakpoints is checked on breakpointsLine directly, with a made-up trait
    // whose list is empty.
    const dt::TraitChipValue chip = dt::championBody(champion, data()).traitChips.front();
    EXPECT_FALSE(chip.breakpoints.isEmpty()) << "Noxus has breakpoints";
    EXPECT_TRUE(chip.breakpoints.startsWith("Breakpoints: "));
    EXPECT_TRUE(dt::breakpointsLine(Json{{"breakpoints", Json::array()}}).isEmpty());
}

TEST(ItemBody, TitlesRecipesStatsAndHolders)
{
    const Json nameless = {{"id", "mystery_box"}, {"name", p::DetailKind::None}, {"recipe", {"tft_item_bfsword", "no_such_item"}}, {"stats", Json::object()}};
    const dt::ItemBodyValue body = dt::itemBody(nameless, data());
    EXPECT_EQ(body.title, "Mystery Box");
    // This has to be an ASSERT, because front() on an empty list is undefined. Of the two recipe
    // ids only "tft_item_bfsword" is in the set, so the size of 1 also shows that an unknown id
    // leaves no blank entry behind.
    ASSERT_EQ(body.recipe.size(), 1) << "unknown components are skipped";
    EXPECT_EQ(body.recipe.front().id, "tft_item_bfsword");
    EXPECT_TRUE(body.statList.empty);

    const dt::ItemBodyValue edge = dt::itemBody(record(data().items(), "tft_item_infinityedge"), data());
    EXPECT_TRUE(edge.recipe.isEmpty() || edge.recipe.size() == 2);
    // Attack Damage dealers by the game's role, no summon, no tank.
    std::vector<std::string> holders;
    // The names are collected in display order and compared as a whole list, so a change in
    // ranking fails here just as a missing or an added champion does.
    for (const dt::ChampionTileValue& tile : edge.holders) holders.push_back(tile.name.toStdString());
    EXPECT_EQ(holders, (std::vector<std::string>{"Kindred", "Yunara", "Draven", "Vayne", "Aphelios"}));
    EXPECT_TRUE(edge.holders.front().line.startsWith("5 Cost • "));
}

TEST(AugmentBody, ChipsByTierAndRating)
{
    const Json prismatic = {{"id", "a"}, {"name", "Quiet Moment"}, {"tier", "prismatic"}, {"rating", nullptr}, {"description", "Nothing happens."}};
    const dt::AugmentBodyValue body = dt::augmentBody(prismatic, data());
    EXPECT_EQ(text(body.tierChip.label), "Prismatic");
    EXPECT_EQ(body.tierChip.text, QColor("#00d3f2"));
    // A null rating gives a chip with an empty label. The description names no trait, champion or
    // item, so the three related lists must be empty too; a match on loose words in the text would
    // show up here.
    EXPECT_TRUE(body.ratingChip.label.isEmpty());
    EXPECT_TRUE(body.traits.isEmpty());
    EXPECT_TRUE(body.champions.isEmpty());
    EXPECT_TRUE(body.items.isEmpty());

    Json rated = prismatic;
    // The copy differs from the first record in its rating alone, so the change in the chip can
    // come from nothing else.
    rated["rating"] = "D";
    const dt::ChipValue rating = dt::augmentBody(rated, data()).ratingChip;
    EXPECT_EQ(text(rating.label), "Tier D");
    EXPECT_EQ(rating.text, QColor("#ff6467"));

    // A rating the table does not know still shows, on the plain chip: slate, light text, no border.
    rated["rating"] = "X";
    const dt::ChipValue unknown = dt::augmentBody(rated, data()).ratingChip;
    EXPECT_EQ(text(unknown.label), "Tier X");
    EXPECT_EQ(unknown.fill, QColor("#314158"));
    EXPECT_EQ(unknown.text, QColor("#cad5e2"));
    EXPECT_EQ(unknown.border.alpha(), 0);
}

TEST(AugmentBody, RelatesTheTraitsItsDescriptionNames)
{
    // The description uses plurals while the set's trait is called "Arcanist", so the match has to
    // work inside "Arcanists". Only that trait is asserted; the list may hold others.
    const Json augment = {{"id", "a"}, {"name", "Bond"}, {"tier", "gold"}, {"description", "Your Bruisers and Arcanists unite."}};
    const std::vector<std::string> traits = names(dt::augmentBody(augment, data()).traits);
    EXPECT_NE(std::find(traits.begin(), traits.end(), "Arcanist"), traits.end());
}

TEST(TraitBody, TypeChipAndBreakpoints)
{
    const dt::TraitBodyValue typed = dt::traitBody(Json{{"name", "Arcanist"}, {"type", "class"}, {"breakpoints", {2, 4, 6}}, {"description", "AP"}}, data());
    EXPECT_EQ(typed.typeChip.label, "Class");
    std::vector<std::string> breakpoints;
    for (const dt::ChipValue& chip : typed.breakpoints) breakpoints.push_back(text(chip.label));
    // Each breakpoint gets a chip of its own, labelled with the bare number and in the order of
    // the record: 2, 4, 6.
    EXPECT_EQ(breakpoints, (std::vector<std::string>{"2", "4", "6"}));
    EXPECT_EQ(typed.breakpoints.front().fill, typed.typeChip.fill) << "both on the plain chip";
    EXPECT_EQ(dt::traitBody(Json{{"name", "Untyped"}, {"breakpoints", {1}}}, data()).typeChip.label, "");
}

TEST(RecordBodies, ListATraitsChampionsAndWhatAComponentBuildsInto)
{
    const QList<dt::ChampionTileValue> champions = dt::traitBody(record(data().traits(), "TFT16_Sorcerer"), data()).champions;
    // Without this check an empty list would pass the loop below, which asserts nothing when it
    // has no tiles.
    ASSERT_FALSE(champions.isEmpty()) << "the Arcanists";
    int lastCost = 0;
    for (const dt::ChampionTileValue& tile : champions) {
        // The cost is read back from the tile's text: the part before the first space, so "2 Cost
        // • …" gives 2. Text that does not start with a number gives 0, which fails the order
        // check as soon as a tile with a cost came before it. Equal costs pass.
        const int cost = tile.line.section(QLatin1Char(' '), 0, 0).toInt(); // "2 Cost • Arcanist, …"
        EXPECT_GE(cost, lastCost) << "cheapest first";
        lastCost = cost;
    }

    std::vector<std::string> pairs;
    for (const dt::BuildsIntoValue& entry : dt::itemBody(record(data().items(), "tft_item_bfsword"), data()).buildsInto)
        pairs.push_back(entry.partner.name.toStdString() + " → " + entry.itemName.toStdString());
    // A component can be its own partner: two B.F. Swords make Deathblade. The second pair covers
    // a partner that differs from the item shown, so neither kind of recipe may be dropped.
    EXPECT_NE(std::find(pairs.begin(), pairs.end(), "B.F. Sword → Deathblade"), pairs.end());
    EXPECT_NE(std::find(pairs.begin(), pairs.end(), "Sparring Gloves → Infinity Edge"), pairs.end());
    EXPECT_TRUE(dt::itemBody(record(data().items(), "tft_item_infinityedge"), data()).buildsInto.isEmpty())
        << "a finished item builds into nothing";
}

// Traits of a made-up team: "x" with breakpoints 2/4/6 and "y" with breakpoint 2.
TEST(CompBody, ActiveTraitLevelsFollowTheLastBreakpointReached)
{
    const Json document = {
        {"champions", Json::array({{{"id", "a"}, {"name", "A"}, {"cost", 1}, {"traits", {"x", "y"}}},
                                   {{"id", "b"}, {"name", "B"}, {"cost", 2}, {"traits", {"x"}}}})},
        {"traits", Json::array({{{"id", "x"}, {"name", "Ex"}, {"breakpoints", {2, 4, 6}}},
                                {{"id", "y"}, {"name", "Why"}, {"breakpoints", {2}}}})}};
    // The set is held in a local for the whole case, because the active traits point at trait
    // records inside it.
    const auto set = qorvid::data::makeSetData(document);
    // Packs each active trait into its name, "x" and its count, paired with its level. "Exx2" is
    // therefore trait "Ex" counted twice. The result is compared in order, so the order of the
    // traits is checked as well.
    const auto levels = [&set](std::vector<std::string> ids) {
        std::vector<std::pair<std::string, int>> out;
        for (const dt::ActiveTrait& active : dt::activeTraits(ids, *set))
            out.emplace_back(std::string(qorvid::data::recordName(*active.trait)) + "x" + std::to_string(active.count), active.level);
        return out;
    };
    using Levels = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(levels({"b"}), Levels{}) << "counted once, first breakpoint 2: not shown";
    // Each "a" carries both traits, so x and y both count 2. That reaches the first breakpoint of
    // each, which is level 1.
    EXPECT_EQ(levels({"a", "a"}), (Levels{{"Exx2", 1}, {"Whyx2", 1}})) << "a champion twice counts twice";
    EXPECT_EQ(levels({"b", "b", "b"}), (Levels{{"Exx3", 1}}));
    EXPECT_EQ(levels({"b", "b", "b", "b"}), (Levels{{"Exx4", 2}}));
    // Six "b" and one "a" give x a count of 7. The last breakpoint reached is 6, the third, so the
    // level is 3 while the count stays 7. Trait y counts 1, below its only breakpoint of 2, and is
    // left out.
    EXPECT_EQ(levels({"b", "b", "b", "b", "b", "b", "a"}), (Levels{{"Exx7", 3}}));
}

TEST(CompBody, BuiltInCompWithLinkShowsTeamWithPositionItemsAndNoNotes)
{
    const dt::CompBodyValue body = dt::compBody(record(data().comps(), "arcanist-shurima"), data());
    EXPECT_FALSE(body.showNotes);
    EXPECT_FALSE(body.units.isEmpty());
    EXPECT_FALSE(body.traits.isEmpty());
    std::map<std::string, int> itemsPerUnit;
    // Keyed by champion id, so a champion standing twice in the team would keep the item count of
    // its last unit. The reads by at() below also require that both champions are in the team at
    // all.
    for (const dt::CompUnitValue& unit : body.units) itemsPerUnit[text(unit.championId)] = static_cast<int>(unit.items.size());
    EXPECT_EQ(itemsPerUnit.at("tft16_annie"), 3);
    EXPECT_EQ(itemsPerUnit.at("tft16_azir"), 3);
    EXPECT_EQ(itemsPerUnit.count("tft16_annietibbers"), 0u);
    // Compares each trait with the one before it: counts may repeat but must not rise. The index
    // starts at 1 so that i - 1 stays in range.
    for (qsizetype i = 1; i < body.traits.size(); ++i) EXPECT_GE(body.traits[i - 1].count, body.traits[i].count);
}

TEST(CompBody, CustomCompWithoutCodeShowsNoTeam)
{
    const dt::CompBodyValue custom = dt::compBody(Json{{"id", "custom-170"}, {"name", "Mine"}, {"teamCode", p::DetailKind::None}, {"createdAt", 1}}, data());
    EXPECT_TRUE(custom.custom);
    EXPECT_TRUE(custom.tierChip.label.isEmpty());
    EXPECT_TRUE(custom.units.isEmpty());
    EXPECT_TRUE(custom.showNotes);

    const dt::CompBodyValue noted = dt::compBody(Json{{"id", "c"}, {"name", "C"}, {"tier", "S"}, {"carries", {"Azir"}}, {"core", {"Azir", "Xerath"}}}, data());
    EXPECT_EQ(text(noted.tierChip.label), "Tier S");
    // The same red is the text color of an augment rated D above, while here it marks a comp of
    // tier S. A color therefore does not stand for the same letter on both kinds of record.
    EXPECT_EQ(noted.tierChip.text, QColor("#ff6467"));
    const auto labels = [](const QList<dt::ChipValue>& chips) {
        std::vector<std::string> out;
        for (const dt::ChipValue& chip : chips) out.push_back(text(chip.label));
        return out;
    };
    EXPECT_EQ(labels(noted.carries), std::vector<std::string>{"Azir"});
    EXPECT_EQ(labels(noted.core), (std::vector<std::string>{"Azir", "Xerath"}));
    // Carries in blue with a faint border, core units on the plain chip.
    EXPECT_EQ(noted.carries.front().text, QColor("#51a2ff"));
    EXPECT_GT(noted.carries.front().border.alpha(), 0);
    EXPECT_EQ(noted.core.front().fill, QColor("#314158"));
}

// A table as lines of cells joined by " | ", headings first.
std::vector<std::string> tableLines(const dt::GameInfoBodyValue& body)
{
    std::vector<std::string> lines;
    QStringList headings;
    for (const dt::TableColumnValue& column : body.columns) headings.append(column.title);
    lines.push_back(headings.join(" | ").toStdString());
    for (const dt::TableRowValue& row : body.rows) {
        QStringList cells;
        for (const dt::TableCellValue& cell : row.cells) cells.append(cell.text);
        lines.push_back(cells.join(" | ").toStdString());
    }
    return lines;
}

using Lines = std::vector<std::string>;

TEST(GameInfoBody, CompiledInTables)
{
    const auto& info = data().gameInfo();
    const dt::GameInfoBodyValue pool = dt::gameInfoBody(record(info, "champion-pool"));
    EXPECT_EQ(tableLines(pool), (Lines{"Cost | Pool Size", "1-Cost | 29", "2-Cost | 22", "3-Cost | 18", "4-Cost | 12", "5-Cost | 10"}));
    EXPECT_TRUE(pool.tip);
    // Rows do not count the heading, so rows[2] is the "3-Cost" row. Its first cell takes the
    // color of cost 3, and its second cell the color of the column.
    EXPECT_EQ(pool.rows[2].cells[0].color, p::detail::costColor(3));
    EXPECT_EQ(pool.rows[2].cells[1].color, QColor("#f1f5f9")) << "a number in its column's color";

    const Lines odds = tableLines(dt::gameInfoBody(record(info, "shop-odds")));
    // Ten lines are the heading and nine levels. The ASSERT also guards the front() and back()
    // calls that follow.
    ASSERT_EQ(odds.size(), 10u);
    EXPECT_EQ(odds.front(), "Level | 1-Cost | 2-Cost | 3-Cost | 4-Cost | 5-Cost");
    EXPECT_EQ(odds.back(), "Lvl 9 | 9% | 15% | 30% | 30% | 16%");

    const Lines levels = tableLines(dt::gameInfoBody(record(info, "level-xp")));
    EXPECT_EQ(levels.front(), "Level | XP Required");
    // The first row is level 2, so a line's index and its level differ by one in this table.
    EXPECT_EQ(levels[1], "Level 2 | 2");
    EXPECT_EQ(levels.back(), "Level 9 | 80");

    EXPECT_EQ(tableLines(dt::gameInfoBody(record(info, "econ-interest"))),
              (Lines{"Tier | Value", "0-9 gold | +0 gold", "10-19 gold | +1 gold", "20-29 gold | +2 gold", "30-39 gold | +3 gold",
                     "40-49 gold | +4 gold", "50 gold or more | +5 gold"}));
    EXPECT_EQ(tableLines(dt::gameInfoBody(record(info, "econ-win-streak"))),
              (Lines{"Tier | Value", "2-3 wins in a row | +1 gold", "4 wins in a row | +2 gold", "5 or more wins in a row | +3 gold"}));
    // An entry about XP whose keys are not levels keeps "Tier" and "Value".
    EXPECT_EQ(tableLines(dt::gameInfoBody(record(info, "econ-xp-cost"))), (Lines{"Tier | Value", "Cost | 4 gold", "XP gained | 4 XP"}));

    for (const char* plain : {"timing-stage-duration", "damage-player"})
        EXPECT_EQ(text(dt::gameInfoBody(record(info, plain)).layout), "plain") << plain;
}

TEST(GameInfoBody, TheItemCheatSheetListsEveryPairOfComponents)
{
    const dt::GameInfoBodyValue sheet = dt::gameInfoBody(record(data().gameInfo(), "item-cheat-sheet"), &data());
    const Lines lines = tableLines(sheet);
    // Ten components taken two at a time, with a component allowed to pair with itself, give 10 ×
    // 11 / 2 = 55. Each pair stands once, whichever component comes first, or there would be 100
    // rows.
    ASSERT_EQ(lines.size(), 56u) << "the heading and the 55 pairs of ten components";
    EXPECT_EQ(lines.front(), "Component | With | Makes");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Spatula | Frying Pan | Tactician's Cape"), lines.end());
    EXPECT_EQ(lines.back(), "Frying Pan | Frying Pan | Tactician's Shield");
    EXPECT_EQ(text(dt::gameInfoBody(record(data().gameInfo(), "item-cheat-sheet")).layout), "plain")
        << "without the set's items there is nothing to list";
}

TEST(GameInfoBody, AugmentOddsPortalsLootAndMissingCells)
{
    // Stage 3 is written before stage 2 and stays first, so the rows follow the record and are not
    // sorted by stage. Stage 2 has no prismatic share: its cell keeps the percent sign without a
    // number, and the row keeps its four cells.
    const Json augmentOdds = {{"id", "augment-odds"}, {"name", "Augment Odds"}, {"category", "odds"}, {"keywords", Json::array()},
                              {"data", {{"stage-3", {{"silver", 20}, {"gold", 60}, {"prismatic", 20}}}, {"stage-2", {{"silver", 50}, {"gold", 45}}}}}};
    EXPECT_EQ(tableLines(dt::gameInfoBody(augmentOdds)),
              (Lines{"Stage | Silver | Gold | Prismatic", "Stage 3 | 20% | 60% | 20%", "Stage 2 | 50% | 45% | %"}));

    // Keys that are whole numbers come first and in numeric order, then the others, as JavaScript
    // orders an object's keys. So 2 stands before 10, although "10" sorts first as text, and "b"
    // comes last although it is written first. A nested object is written out as "x: 1".
    const Json objectKeys = {{"id", "odd-keys"}, {"name", "Odd Keys"}, {"category", "economy"}, {"keywords", Json::array()},
                             {"data", {{"b", {{"x", 1}}}, {"10", 2}, {"2", 3}}}};
    EXPECT_EQ(tableLines(dt::gameInfoBody(objectKeys)), (Lines{"Tier | Value", "2 | 3", "10 | 2", "b | x: 1"}));

    // Odds keep their fraction, so 12.5 becomes "12.5%" and is not rounded to a whole percent.
    const Json portals = {{"id", "portals"}, {"name", "Portals"}, {"category", "portals"}, {"keywords", Json::array()},
                          {"data", Json::array({{{"name", "Void Rift"}, {"character", "Bel'Veth"}, {"odds", 12.5}, {"description", "Rifts open."}}})}};
    EXPECT_EQ(tableLines(dt::gameInfoBody(portals)), (Lines{"Portal | Character | Odds | Effect", "Void Rift | Bel'Veth | 12.5% | Rifts open."}));

    // The list under "tables" inside the data leads to the loot layout, which fills lootTables
    // with a box for each table. The gold value is marked as approximate with "~", while the
    // sunshards are given as a plain count.
    const Json loot = {{"id", "loot"}, {"name", "Loot"}, {"category", "loot"}, {"keywords", Json::array()},
                       {"data", {{"tables", Json::array({{{"name", "Blue Orb"}, {"goldValue", 6}, {"sunshards", 2},
                                                          {"items", Json::array({{{"name", "3 gold"}, {"odds", 40}}})}}})}}}};
    const dt::GameInfoBodyValue lootBody = dt::gameInfoBody(loot);
    EXPECT_EQ(text(lootBody.layout), "loot");
    const dt::LootTableValue box = lootBody.lootTables.front();
    EXPECT_EQ(text(box.gold), "~6 gold");
    EXPECT_EQ(text(box.sunshards), "2 💎");
    EXPECT_EQ(text(box.items.front().odds), "40%");

    // An economy entry that has no data at all must fall back to the plain layout instead of
    // showing a table without rows.
    const Json emptyEconomy = {{"id", "econ-x"}, {"name", "X"}, {"category", "economy"}, {"keywords", Json::array()}};
    EXPECT_EQ(text(dt::gameInfoBody(emptyEconomy).layout), "plain");
}

} // namespace
