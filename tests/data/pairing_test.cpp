// The pairing heuristics: tables of cases on small sets of records, and the worked examples on the
// compiled-in dataset.

#include "data/compiled_in_set_data.h"
#include "data/pairing.h"
#include "data/record.h"
#include "data/set_data.h"

#include "tests/state/case_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using qorvid::data::Json;
namespace d = qorvid::data;

namespace {

// Items in an order that differs from the order of the names in the groups; two records bear the name
// "Infinity Edge", a radiant one only contains it, and only two items have a recipe.
const Json itemList = Json::parse(R"json([
  {"id": "sword", "name": "B.F. Sword", "recipe": []},
  {"id": "gauntlet", "name": "Jeweled Gauntlet", "recipe": ["rod", "glove"]},
  {"id": "deathcap", "name": "Rabadon's Deathcap", "recipe": []},
  {"id": "whisper", "name": "Last Whisper", "recipe": []},
  {"id": "edge", "name": "Infinity Edge", "recipe": ["sword", "glove"]},
  {"id": "radiantedge", "name": "Radiant Infinity Edge", "recipe": []},
  {"id": "rageblade", "name": "Guinsoo's Rageblade", "recipe": []},
  {"id": "bramble", "name": "Bramble Vest", "recipe": []},
  {"id": "warmog", "name": "Warmog's Armor", "recipe": []},
  {"id": "night", "name": "Edge of Night", "recipe": []},
  {"id": "deathblade", "name": "Deathblade", "recipe": []},
  {"id": "edge2", "name": "Infinity Edge", "recipe": []},
  {"id": "quicksilver", "name": "Quicksilver", "recipe": []}
])json");

// Champions with one class each where possible; "Colossus" is sturdy by cost alone, "Bare" has no
// attack damage and no ability text.
const Json championList = Json::parse(R"json([
  {"id": "mage", "name": "Mage", "cost": 1, "traits": ["arcanist"], "abilityText": "Deals <magicDamage>@Damage@</magicDamage>.",
   "stats": {"hp": 500, "attackDamage": 30, "attackSpeed": 0.7, "critChance": 0}},
  {"id": "gunner", "name": "Gunner", "cost": 2, "traits": ["brawler"], "abilityText": "",
   "stats": {"hp": 600, "attackDamage": 55, "attackSpeed": 0.7, "critChance": 0}},
  {"id": "hybrid", "name": "Hybrid", "cost": 2, "traits": ["TFT16_Arcanist"], "abilityText": "(%i:scaleAD%) and (%i:scaleAP%)",
   "stats": {"hp": 700, "attackDamage": 40, "attackSpeed": 0.9, "critChance": 0.25}},
  {"id": "tank", "name": "Tank", "cost": 3, "traits": [], "abilityText": "<physicalDamage>@Damage@</physicalDamage>",
   "stats": {"hp": 900, "attackDamage": 45, "attackSpeed": 0.6, "critChance": 0}},
  {"id": "colossus", "name": "Colossus", "cost": 4, "traits": ["ARCANIST"], "abilityText": "Shields itself.",
   "stats": {"hp": 500, "attackDamage": 40, "attackSpeed": 0.9, "critChance": 0}},
  {"id": "bare", "name": "Bare", "cost": 5, "stats": {"hp": 850, "attackDamage": null, "attackSpeed": 0.85}}
])json");

// "Bruiser" is the trait of the champion key "brawler"; the unnamed trait relates to nothing.
const Json traitList = Json::parse(R"json([
  {"id": "TFT16_Brawler", "name": "Bruiser", "breakpoints": [2]},
  {"id": "TFT16_Arcanist", "name": "Arcanist", "breakpoints": [2, 4]},
  {"id": "TFT16_Unnamed", "name": "", "breakpoints": [1]},
  {"id": "TFT16_Warden", "name": "Warden", "breakpoints": [2]},
  {"id": "TFT16_Sorcerer", "name": "Sorcerer", "breakpoints": [2]},
  {"id": "TFT16_Gunslinger", "name": "Gunslinger", "breakpoints": [2]}
])json");

const d::RecordViews& items()
{
    static const d::RecordViews views = d::viewsOf(&itemList);
    return views;
}
const d::RecordViews& champions()
{
    static const d::RecordViews views = d::viewsOf(&championList);
    return views;
}
const d::RecordViews& traits()
{
    static const d::RecordViews views = d::viewsOf(&traitList);
    return views;
}

const Json& byId(const Json& list, std::string_view id)
{
    for (const Json& record : list)
        if (d::recordId(record) == id) return record;
    throw std::runtime_error("no fixture record " + std::string(id));
}

std::vector<std::string> idsOf(const d::RecordList& records)
{
    std::vector<std::string> ids;
    for (const Json* record : records) ids.emplace_back(d::recordId(*record));
    return ids;
}
std::vector<std::string> namesOf(const d::RecordList& records)
{
    std::vector<std::string> names;
    for (const Json* record : records) names.emplace_back(d::recordName(*record));
    return names;
}

using Ids = std::vector<std::string>;

struct ChampionCase {
    const char* description;
    const char* championId;
    Ids items;
};

class SuggestItemsForChampion : public testing::TestWithParam<ChampionCase> {};

TEST_P(SuggestItemsForChampion, GivesTheGroupsOfItsClassesInItemListOrder)
{
    EXPECT_EQ(idsOf(d::suggestItemsForChampion(byId(championList, GetParam().championId), items())), GetParam().items);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SuggestItemsForChampion,
    testing::Values(
        ChampionCase{"magic and slow: the magic items in item-list order, then the speed item", "mage",
                     {"gauntlet", "deathcap", "rageblade"}},
        ChampionCase{"attack damage above 50: every record named in the physical group, not the radiant one", "gunner",
                     {"whisper", "edge", "deathblade", "edge2", "rageblade"}},
        ChampionCase{"physical by its ability markup, slow, sturdy and cost 3: cut at six", "tank",
                     {"whisper", "edge", "deathblade", "edge2", "rageblade", "bramble"}},
        ChampionCase{"cost 4 is sturdy whatever its health, and earns the utility items", "colossus",
                     {"bramble", "warmog", "night", "quicksilver"}},
        ChampionCase{"a null attack damage and no ability text: sturdy by health and cost only", "bare",
                     {"bramble", "warmog", "night", "quicksilver"}},
        ChampionCase{"an AD and an AP scale marker: physical and magic", "hybrid",
                     {"whisper", "edge", "deathblade", "edge2", "gauntlet", "deathcap"}}),
    [](const testing::TestParamInfo<ChampionCase>& info) { return caseName(info.param.description); });

struct ItemCase {
    const char* description;
    Json item;
    Ids champions;
};

class SuggestHoldersForItem : public testing::TestWithParam<ItemCase> {};

TEST_P(SuggestHoldersForItem, GivesTheChampionsOfItsKindsByCostHighestFirst)
{
    EXPECT_EQ(idsOf(d::suggestHoldersForItem(GetParam().item, champions())), GetParam().champions);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SuggestHoldersForItem,
    testing::Values(
        ItemCase{"Edge of Night is a physical item by the word edge", {{"name", "Edge of Night"}}, {"tank", "gunner", "hybrid"}},
        ItemCase{"a magic item: the magic champions, highest cost first", {{"name", "Jeweled Gauntlet"}}, {"hybrid", "mage"}},
        ItemCase{"a blade that is also a speed item: slow champions from cost 2, no repeats",
                 {{"name", "Guinsoo's Rageblade"}}, {"tank", "gunner", "hybrid"}},
        ItemCase{"health in the description makes a sturdy item", {{"name", "Mystery Box"}, {"description", "Grants HEALTH."}},
                 {"bare", "colossus", "tank"}},
        ItemCase{"several kinds at once are merged, sorted and cut to five",
                 {{"name", "Ionic Blade"}, {"description", "Armor"}}, {"bare", "colossus", "tank", "gunner", "hybrid"}},
        ItemCase{"an item matching no kind has no holders", {{"name", "Spatula"}, {"description", "Add a trait."}}, {}}),
    [](const testing::TestParamInfo<ItemCase>& info) { return caseName(info.param.description); });

struct AugmentCase {
    const char* description;
    const char* name;
    const char* text;
    Ids traits;
    Ids champions;
    Ids items;
};

class RelatedForAugment : public testing::TestWithParam<AugmentCase> {};

TEST_P(RelatedForAugment, RelatesTraitsChampionsAndItems)
{
    const Json augment = {{"id", "augment"}, {"name", GetParam().name}, {"tier", "gold"}, {"description", GetParam().text}};
    const d::RelatedEntities related = d::relatedForAugment(augment, champions(), traits(), items());
    EXPECT_EQ(idsOf(related.traits), GetParam().traits);
    EXPECT_EQ(idsOf(related.champions), GetParam().champions);
    EXPECT_EQ(idsOf(related.items), GetParam().items);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RelatedForAugment,
    testing::Values(
        AugmentCase{"a trait named as a substring relates its champions by id or by name ignoring case", "Kindred Spirits",
                    "Your Arcanists shine.", {"TFT16_Arcanist"}, {"colossus", "hybrid", "mage"}, {}},
        AugmentCase{"a trait whose champions use another key relates no champions", "Bruiser Bond", "Bruisers rejoice.",
                    {"TFT16_Brawler"}, {}, {}},
        AugmentCase{"at most three traits, yet champions of every found trait", "Grand Council",
                    "Bruiser, Arcanist, Warden and Sorcerer units unite.",
                    {"TFT16_Brawler", "TFT16_Arcanist", "TFT16_Warden"}, {"colossus", "hybrid", "mage"}, {}},
        AugmentCase{"an item augment gives the first items with a recipe", "Forge Time", "Open a forge.", {}, {},
                    {"gauntlet", "edge"}},
        AugmentCase{"the magic rule replaces the trait's champions and the items", "Chaos Magic",
                    "Arcanists gain an item.", {"TFT16_Arcanist"}, {"hybrid", "mage"}, {"gauntlet", "deathcap"}},
        AugmentCase{"the letters as inside a word call the speed rule", "Shadow Dash", "Dash away.", {}, {"tank", "gunner"},
                    {"rageblade"}},
        AugmentCase{"the sturdy rule sorts by health", "Iron Tank", "Be sturdy.", {}, {"tank", "bare", "colossus"},
                    {"bramble", "warmog"}},
        AugmentCase{"the crit rule: crit chance or attack damage above 50, every item of those names", "Crit Happens",
                    "Strike.", {}, {"gunner", "hybrid"}, {"gauntlet", "whisper", "edge", "edge2"}},
        AugmentCase{"the physical rule when nothing later holds", "Brute Force", "Gain Attack Damage.", {},
                    {"tank", "gunner", "hybrid"}, {"edge", "deathblade", "edge2"}},
        AugmentCase{"gold clears champions and items, whatever held before; traits remain", "Arcanist Armor",
                    "Gain 10 gold and an item.", {"TFT16_Arcanist"}, {}, {}},
        AugmentCase{"no rule holds: everything empty", "Quiet Moment", "Nothing happens.", {}, {}, {}}),
    [](const testing::TestParamInfo<AugmentCase>& info) { return caseName(info.param.description); });

// Pairing by the game's role: built items with stats, champions with roles (and one summon).
const Json roleItemList = Json::parse(R"json([
  {"id": "sword", "name": "B.F. Sword", "recipe": [], "stats": {"ad": 10}},
  {"id": "edge", "name": "Infinity Edge", "recipe": ["sword", "glove"], "stats": {"ad": 35, "crit": 35}},
  {"id": "deathcap", "name": "Rabadon's Deathcap", "recipe": ["rod", "rod"], "stats": {"ap": 50, "damageAmp": 15}},
  {"id": "warmog", "name": "Warmog's Armor", "recipe": ["belt", "belt"], "stats": {"hp": 500}},
  {"id": "gargoyle", "name": "Gargoyle Stoneplate", "recipe": ["vest", "cloak"], "stats": {"armor": 25, "hp": 100, "mr": 25}},
  {"id": "bloodthirster", "name": "Bloodthirster", "recipe": ["sword", "cloak"], "stats": {"ad": 15, "ap": 15, "mr": 20, "omnivamp": 20}},
  {"id": "archangel", "name": "Archangel's Staff", "recipe": ["rod", "tear"], "stats": {"ap": 30, "manaRegen": 1}},
  {"id": "radiantedge", "name": "Radiant Infinity Edge", "recipe": ["sword", "glove"], "isRadiant": true, "stats": {"ad": 70, "crit": 35}},
  {"id": "tft16_item_slayeremblemitem", "name": "Slayer Emblem", "recipe": ["sword", "spatula"], "stats": {"ad": 10}}
])json");

const Json roleChampionList = Json::parse(R"json([
  {"id": "reaper", "name": "Reaper", "cost": 1, "role": "ADReaper", "abilityText": "<magicDamage>@Damage@ (%i:scaleAP%)</magicDamage>"},
  {"id": "caster", "name": "Caster", "cost": 2, "role": "APCaster"},
  {"id": "tank", "name": "Tank", "cost": 4, "role": "APTank"},
  {"id": "carry", "name": "Carry", "cost": 5, "role": "ADCarry"},
  {"id": "summon", "name": "Summon", "cost": 11, "role": "APTank"},
  {"id": "plain", "name": "Plain", "cost": 3, "stats": {"attackDamage": 60}}
])json");

TEST(PairingByRole, ItemsFitTheChampionsRoleBestFirst)
{
    const d::RecordViews items = d::viewsOf(&roleItemList);
    const struct {
        const char* championId;
        Ids items;
    } cases[] = {
        // An Attack Damage reaper: its damage stat with crit and omnivamp, whatever its ability's markup says.
        {"reaper", {"edge", "bloodthirster"}},
        {"caster", {"archangel", "deathcap"}},
        // A tank: defenses, an item of defenses only before one that also deals damage.
        {"tank", {"gargoyle", "warmog"}},
        {"carry", {"edge", "bloodthirster"}},
        // Without a role the groups by name decide.
        {"plain", {"edge", "bloodthirster"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(idsOf(d::suggestItemsForChampion(byId(roleChampionList, c.championId), items)), c.items) << c.championId;
}

TEST(PairingByRole, HoldersAreShopChampionsWhoseRoleTheItemFits)
{
    const d::RecordViews champions = d::viewsOf(&roleChampionList);
    const struct {
        const char* itemId;
        Ids champions;
    } cases[] = {
        // Equal fits, the costlier first; no tank, no caster.
        {"edge", {"carry", "reaper"}},
        // The summon is a tank too, but no holder of items.
        {"gargoyle", {"tank"}},
        {"archangel", {"caster"}},
        // A component fits no role: the groups by name decide, and name none here.
        {"sword", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(idsOf(d::suggestHoldersForItem(byId(roleItemList, c.itemId), champions)), c.champions) << c.itemId;
    // By name the summon would hold a sturdy item; it never does.
    const Json vest = {{"id", "vest"}, {"name", "Bramble Vest"}, {"recipe", Json::array()}};
    const Json unroled = Json::parse(R"json([
      {"id": "summon", "name": "Summon", "cost": 11, "stats": {"hp": 2000}},
      {"id": "tank", "name": "Tank", "cost": 4, "stats": {"hp": 900}}
    ])json");
    EXPECT_EQ(idsOf(d::suggestHoldersForItem(vest, d::viewsOf(&unroled))), Ids{"tank"});
}

// The worked examples on the compiled-in dataset.
class CompiledInPairing : public testing::Test {
protected:
    static const d::SetData& data()
    {
        static const d::SetDataPtr set = d::makeSetData(d::loadCompiledInSetData());
        return *set;
    }
    static const Json& item(std::string_view id)
    {
        const Json* found = data().itemById(id);
        if (!found) throw std::runtime_error("no compiled-in item " + std::string(id));
        return *found;
    }
};

TEST_F(CompiledInPairing, BriarTheReaperAndAhriTheCasterGetTheItemsOfTheirRoles)
{
    const Json* briar = data().championById("tft16_briar");
    const Json* ahri = data().championById("tft16_ahri");
    ASSERT_NE(briar, nullptr);
    ASSERT_NE(ahri, nullptr);
    // The game's ADReaper: Attack Damage, crit, Attack Speed and omnivamp, where the ability's AP marker
    // once called for Rabadon's Deathcap.
    EXPECT_EQ(namesOf(d::suggestItemsForChampion(*briar, data().items())),
              (std::vector<std::string>{"Last Whisper", "Infinity Edge", "Bloodthirster", "Hextech Gunblade", "Giant Slayer",
                                        "Edge of Night"}));
    // The game's APCaster: Ability Power and mana.
    EXPECT_EQ(namesOf(d::suggestItemsForChampion(*ahri, data().items())),
              (std::vector<std::string>{"Archangel's Staff", "Spear of Shojin", "Morellonomicon", "Blue Buff", "Void Staff",
                                        "Hextech Gunblade"}));
}

TEST_F(CompiledInPairing, InfinityEdgeHoldersAreAttackDamageDealersNotSummonsOrTanks)
{
    EXPECT_EQ(namesOf(d::suggestHoldersForItem(item("tft_item_infinityedge"), data().champions())),
              (std::vector<std::string>{"Kindred", "Yunara", "Draven", "Vayne", "Aphelios"}));
}

TEST_F(CompiledInPairing, RenamedItemsContributeNothingAndStatikkShivIsTheArtifactAlone)
{
    // A slow four-cost champion earns the speed and utility groups.
    const Json slowCarry = {{"id", "x"}, {"name", "X"}, {"cost", 4}, {"stats", {{"attackSpeed", 0.6}, {"hp", 500}}}};
    const std::vector<std::string> names = namesOf(d::suggestItemsForChampion(slowCarry, data().items()));
    EXPECT_EQ(std::count(names.begin(), names.end(), "Runaan's Hurricane"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Hand of Justice"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Statikk Shiv"), 1);
}

// Needs the components' recipes in the compiled-in items: an item augment lists the first six
// completed items of the item list.
TEST_F(CompiledInPairing, AnItemAugmentListsTheFirstSixItemsWithARecipe)
{
    const bool anyRecipe = std::any_of(data().items().begin(), data().items().end(), [](const d::RecordView& view) {
        const Json* recipe = d::listField(*view.record, "recipe");
        return recipe && !recipe->empty();
    });
    if (!anyRecipe) GTEST_SKIP() << "the compiled-in items carry no recipes";
    const Json augment = {{"id", "a"}, {"name", "Component Grab Bag"}, {"tier", "silver"}, {"description", "Receive items."}};
    const d::RelatedEntities related = d::relatedForAugment(augment, data().champions(), data().traits(), data().items());
    ASSERT_EQ(related.items.size(), 6u);
    for (const Json* entry : related.items) {
        const Json* recipe = d::listField(*entry, "recipe");
        ASSERT_NE(recipe, nullptr);
        EXPECT_FALSE(recipe->empty()) << d::recordId(*entry);
    }
}

} // namespace
