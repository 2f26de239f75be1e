// Converting the game-data mirror's files into our set document: small game files of our own in the
// mirror's shape, and the game's set-16 reference data wrapped in that shape, compared with the
// compiled-in dataset.
#include "data/built_in_comps.h"
#include "data/compiled_in_set_data.h"
#include "data/mirror_game_file.h"
#include "data/mirror_set_conversion.h"
#include "data/normalize_set_data.h"
#include "data/record.h"
#include "data/record_kind.h"
#include "data/set_data_validation.h"
#include "data/text_case.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace d = qorvid::data;
using d::Json;

namespace {

constexpr char artBase[] = "http://127.0.0.1:9/latest";

// Two sets, set 16 in two modes (the standard one and a mode with more augments), and items of every
// family the conversion reads or leaves out. All texts are ours.
const char* twoSetsGameFile = R"({
  "items": [
    {"apiName": "TFT_Item_BFSword", "name": "Long Blade", "desc": "A blade.", "effects": {"AD": 10.0},
     "composition": [], "icon": "ASSETS/Maps/TFT/Icons/Items/Hexcore/TFT_Item_BFSword.TFT_Set13.tex", "tags": ["component"]},
    {"apiName": "TFT_Item_RecurveBow", "name": "Curved Bow", "desc": "A bow.", "effects": {"AS": 10.0},
     "composition": [], "icon": "ASSETS/Maps/TFT/Icons/Items/Hexcore/TFT_Item_RecurveBow.TFT_Set13.tex", "tags": ["component"]},
    {"apiName": "TFT_Item_Deathblade", "name": "Grave Blade", "desc": "Hits for @AD@.", "effects": {"AD": 0.3499999940395355, "{1543aa48}": 2.0},
     "composition": ["TFT_Item_RecurveBow", "TFT_Item_BFSword"], "icon": "ASSETS/Maps/TFT/Icons/Items/Hexcore/TFT_Item_Deathblade.TFT_Set13.tex", "tags": []},
    {"apiName": "TFT_Item_Blank", "name": null, "desc": "", "effects": {}, "composition": [], "icon": "", "tags": []},
    {"apiName": "TFT_Item_EmptyBag", "name": "", "desc": "", "effects": {}, "composition": [], "icon": "", "tags": []},
    {"apiName": "TFT_Item_DebugStun", "name": "Test Stun", "desc": "", "effects": {}, "composition": [], "icon": "", "tags": ["Consumable"]},
    {"apiName": "TFT_Item_SupportThing", "name": "Helper Charm", "desc": "", "effects": {}, "composition": [], "icon": "", "tags": ["{d8d00bcc}"]},
    {"apiName": "TFT_Item_Artifact_OldRelic", "name": "Old Relic", "desc": "Old.", "effects": {}, "composition": [],
     "icon": "ASSETS/Maps/TFT/Icons/Items/Hexcore/OldRelic.dds", "tags": []},
    {"apiName": "TFT5_Item_DeathbladeRadiant", "name": "Radiant Grave Blade", "desc": "Bright.", "effects": {"AD": 0.7},
     "composition": [], "icon": "ASSETS/x/DeathbladeRadiant.tex", "tags": []},
    {"apiName": "TFT5_Item_PortalRadiant", "name": "A Portal", "desc": "", "effects": {}, "composition": [], "icon": "ASSETS/x/p.tex", "tags": []},
    {"apiName": "TFT16_Item_RiverEmblemItem", "name": "River Emblem", "desc": "Joins the River.", "effects": {},
     "composition": ["TFT_Item_Spatula", "TFT_Item_BFSword"], "icon": "ASSETS/x/RiverEmblem.tex", "tags": []},
    {"apiName": "TFT15_Item_StarEmblemItem", "name": "Star Emblem", "desc": "", "effects": {}, "composition": [], "icon": "ASSETS/x/s.tex", "tags": []},
    {"apiName": "TFT_Consumable_Reroll", "name": "Reroll Token", "desc": "", "effects": {}, "composition": [], "icon": "", "tags": []},
    {"apiName": "TFT16_Augment_Swift", "name": "Swift Feet", "desc": "Move @Speed@ faster.", "effects": {"Speed": 2.0},
     "composition": [], "icon": "ASSETS/Maps/TFT/Icons/Augments/Hexcore/Swift_II.TFT_Set16.tex", "tags": []},
    {"apiName": "TFT_Augment_Rich", "name": "Deep Pockets", "desc": "Gain gold.", "effects": {},
     "composition": [], "icon": "ASSETS/Maps/TFT/Icons/Augments/Hexcore/Deep-Pockets-III.tex", "tags": []},
    {"apiName": "TFT_Augment_Plain", "name": "Plain Choice", "desc": "Nothing.", "effects": {},
     "composition": [], "icon": "ASSETS/Maps/TFT/Icons/Augments/Hexcore/PlainChoice.tex", "tags": []},
    {"apiName": "TFT16_Augment_Unfinished", "name": "Unfinished", "desc": "Soon.", "effects": {},
     "composition": [], "icon": "ASSETS/Maps/TFT/Icons/Augments/Hexcore/Missing-T2.tex", "tags": []},
    {"apiName": "TFT16_Augment_Nameless", "name": null, "desc": "", "effects": {}, "composition": [],
     "icon": "ASSETS/Maps/TFT/Icons/Augments/Hexcore/Nameless_I.tex", "tags": []},
    {"apiName": "TFT16_Augment_OutOfPool", "name": "Not Offered", "desc": "", "effects": {}, "composition": [],
     "icon": "ASSETS/Maps/TFT/Icons/Augments/Hexcore/Other_I.tex", "tags": []}
  ],
  "setData": [
    {"number": 15, "mutator": "TFTSet15", "name": "Set15",
     "champions": [{"apiName": "TFT15_Old", "name": "Old Hero", "cost": 1, "traits": ["Star"], "stats": {}, "ability": {}}],
     "traits": [{"apiName": "TFT15_Star", "name": "Star", "desc": "", "icon": "", "effects": []}],
     "items": [], "augments": []},
    {"number": 16, "mutator": "TFTSet16", "name": "Set16",
     "champions": [
       {"apiName": "TFT16_Totem", "name": "Training Post", "cost": 1, "traits": [], "stats": {}, "ability": {}},
       {"apiName": "TFT16_Briar", "name": "Briar", "cost": 1.0, "traits": ["River", "Brute"],
        "icon": "ASSETS/Characters/TFT16_Briar/Skins/Base/Images/TFT16_Briar_splash_centered_0.TFT_Set16.tex",
        "squareIcon": "ASSETS/Characters/TFT16_Briar/Skins/Base/Images/TFT16_Briar_splash_tile_0.TFT_Set16.tex",
        "tileIcon": "ASSETS/Characters/TFT16_Briar/HUD/TFT16_Briar_Square.TFT_Set16.tex",
        "stats": {"armor": 35.0, "attackSpeed": 0.75, "critChance": 0.25, "critMultiplier": 1.399999976158142, "damage": 42.0,
                  "hp": 650.0, "initialMana": 0, "magicResist": 35.0, "mana": 40.0, "range": 1.0},
        "ability": {"name": "Leap", "desc": "Jumps @Hexes@ hexes.", "icon": "",
                    "variables": [{"name": "Hexes", "value": [2.0, 2.0, 3.0, 4.0, 0.0, 0.0, 0.0]}, {"name": "Unused", "value": null}]}},
       {"apiName": "TFT16_Galio", "name": "Galio ", "cost": 5, "traits": ["River"], "stats": {}, "ability": {"name": "Stand", "desc": "", "variables": []},
        "tileIcon": "ASSETS/Characters/TFT16_Galio/HUD/TFT16_Galio_Square.TFT_Set16.tex"},
       {"apiName": "TFT16_Newcomer", "name": "Newcomer", "cost": 3, "traits": ["Brute"], "stats": {}, "ability": {}},
       {"apiName": "TFT16_Pet", "name": "Pet", "cost": 11, "traits": ["River"], "stats": {}, "ability": {}},
       {"apiName": "TFT16_Chest", "name": "Chest", "cost": 11, "traits": [], "stats": {}, "ability": {}},
       {"apiName": "TFT16_Anvil", "name": "Anvil", "cost": 8, "traits": ["River"], "stats": {}, "ability": {}}
     ],
     "traits": [
       {"apiName": "TFT16_River", "name": "River", "desc": "Flows.", "icon": "ASSETS/UX/TraitIcons/Trait_Icon_16_River.TFT_Set16.tex",
        "effects": [{"minUnits": 2, "maxUnits": 3, "style": 1, "variables": {"Flow": 0.44999998807907104}},
                    {"minUnits": 4, "maxUnits": 25000, "style": 3, "variables": {"Flow": null}}]},
       {"apiName": "TFT16_Brawler", "name": "Brute", "desc": "Hits.", "icon": "ASSETS/UX/TraitIcons/Trait_Icon_16_Brute.TFT_Set16.tex",
        "effects": [{"minUnits": 2, "maxUnits": 25000, "style": 1, "variables": {}}]}
     ],
     "items": [],
     "augments": ["TFT16_Augment_Swift", "TFT_Augment_Rich", "TFT_Augment_Plain", "TFT16_Augment_Unfinished",
                  "TFT16_Augment_Nameless", "TFT16_Augment_NotInItems"]},
    {"number": 16, "mutator": "TFTSet16_Turbo", "name": "Set16 Turbo",
     "champions": [{"apiName": "TFT16_Turbo", "name": "Turbo", "cost": 1, "traits": ["River"], "stats": {}, "ability": {}}],
     "traits": [], "items": [],
     "augments": ["a", "b", "c", "d", "e", "f", "g", "h"]}
  ],
  "sets": {"16": {"champions": [], "traits": []}}
})";

// The planner file: an unknown champion, a code of another mode, a champion with a code that is no
// number; Newcomer has none.
const char* plannerFile = R"({
  "TFTSet16": [
    {"character_id": "TFT16_Briar", "display_name": "Briar", "team_planner_code": 815},
    {"character_id": "TFT16_Galio", "display_name": "Galio", "team_planner_code": 863},
    {"character_id": "TFT16_Stranger", "display_name": "Stranger", "team_planner_code": 999},
    {"character_id": "TFT16_Pet", "display_name": "Pet", "team_planner_code": "x"}
  ],
  "TFTSet16_Turbo": [{"character_id": "TFT16_Newcomer", "team_planner_code": 12}]
})";

Json parsedGameFile(const char* text)
{
    d::Result<Json> file = d::parseMirrorGameFile(text);
    EXPECT_TRUE(file.ok()) << file.error();
    return file.ok() ? std::move(file).value() : Json();
}

Json converted(const Json& gameFile, const Json* planner = nullptr, std::string patch = "16.2.1")
{
    d::Result<Json> document = d::convertMirrorGameData(gameFile, {.plannerFile = planner, .patch = patch, .artBaseUrl = artBase, .locale = {}, .englishGameFile = nullptr});
    EXPECT_TRUE(document.ok()) << document.error();
    return document.ok() ? std::move(document).value() : Json();
}

std::vector<std::string> ids(const Json& list)
{
    std::vector<std::string> out;
    for (const Json& record : list) out.emplace_back(d::recordId(record));
    return out;
}

const Json& withId(const Json& list, std::string_view id)
{
    for (const Json& record : list)
        if (d::recordId(record) == id) return record;
    static const Json none;
    ADD_FAILURE() << "no record " << id;
    return none;
}

using Strings = std::vector<std::string>;

std::string repeated(std::string_view part, std::size_t times)
{
    std::string text;
    text.reserve(part.size() * times);
    for (std::size_t i = 0; i < times; ++i) text += part;
    return text;
}

} // namespace

TEST(MirrorGameFile, KeepsOnlyWhatTheConversionReads)
{
    const Json file = parsedGameFile(twoSetsGameFile);
    EXPECT_FALSE(file.contains("sets"));
    ASSERT_EQ(file["setData"].size(), 1u) << "only the current set";
    EXPECT_EQ(file["setData"][0]["mutator"], "TFTSet16");
    const Strings kept = [&] {
        Strings names;
        for (const Json& item : file["items"]) names.push_back(item["apiName"]);
        return names;
    }();
    EXPECT_EQ(std::count(kept.begin(), kept.end(), "TFT_Consumable_Reroll"), 0);
    EXPECT_EQ(kept.size(), 18u);
}

TEST(MirrorGameFile, TakesListsUpToTheirBounds)
{
    const std::string champion = R"({"apiName": "TFT16_A", "name": "A", "cost": 1, "traits": ["T"]},)";
    const std::string atTheBounds = R"({"items": [)" + repeated("{},", d::maxMirrorItems - 1) + R"({}], "setData": [)"
        + repeated(R"({"number": 1},)", d::maxMirrorSetEntries - 1) + R"({"number": 16, "mutator": "TFTSet16", "champions": [)"
        + repeated(champion, d::maxMirrorSetListLength - 1) + champion.substr(0, champion.size() - 1) + "]}]}";
    const Json file = parsedGameFile(atTheBounds.c_str());
    ASSERT_EQ(file["setData"].size(), 1u);
    EXPECT_EQ(file["setData"][0]["champions"].size(), d::maxMirrorSetListLength);
}

TEST(MirrorGameFile, RefusesWhatIsNotTheGameFile)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{\"items\": [", "not valid JSON (byte 12)"},
        {"[1, 2]", "not the game file: it has no setData list"},
        {"{\"items\": [], \"setData\": {}}", "not the game file: it has no setData list"},
        {"{\"setData\": []}", "not the game file: it has no items list"},
        {std::string(300, '[') + std::string(300, ']'), "nested deeper than 256 levels"},
        {R"({"items": [], "setData": [{"number": 16, "champions": [)" + repeated("{},", d::maxMirrorSetListLength) + "{}]}]}",
         "not a game file this program reads: more than 5000 champions in one setData entry"},
        {R"({"items": [], "setData": [{"number": 16, "traits": [], "augments": [)" + repeated("\"a\",", d::maxMirrorSetListLength)
             + "\"a\"]}]}",
         "not a game file this program reads: more than 5000 augments in one setData entry"},
        {R"({"setData": [], "items": [)" + repeated("{},", d::maxMirrorItems) + "{}]}",
         "not a game file this program reads: more than 50000 items"},
        {R"({"items": [], "setData": [)" + repeated(R"({"number": 1},)", d::maxMirrorSetEntries) + "{}]}",
         "not a game file this program reads: more than 1000 setData entries"},
    };
    for (const auto& [text, reason] : cases) {
        const d::Result<Json> file = d::parseMirrorGameFile(text);
        ASSERT_FALSE(file.ok()) << text.substr(0, 40);
        EXPECT_EQ(file.error(), reason);
    }
    EXPECT_EQ(d::convertMirrorGameData(Json::parse(R"({"items": [], "setData": []})"), {}).error(), "the game file holds no set");
    EXPECT_EQ(d::convertMirrorGameData(Json::parse(R"({"items": [], "setData": [{"number": 17, "mutator": "TFTSet17",
              "champions": [{"apiName": "TFT17_A", "name": "A", "cost": 1, "traits": []}], "traits": []}]})"), {}).error(),
              "set 17 of the game file has no playable champion");
}

TEST(MirrorConversion, TakesTheStandardModeOfTheHighestSet)
{
    const Json document = converted(parsedGameFile(twoSetsGameFile));
    EXPECT_EQ(document["setNumber"], 16);
    EXPECT_EQ(document["setName"], d::compiledInSetData()["setName"]); // the set we know keeps our title
    EXPECT_EQ(document["version"], "16.2.1");
    EXPECT_EQ(ids(document["champions"]), (Strings{"tft16_briar", "tft16_galio", "tft16_newcomer", "tft16_pet"}));
    EXPECT_EQ(ids(document["traits"]), (Strings{"TFT16_River", "TFT16_Brawler"}));
    EXPECT_EQ(document["gameInfo"], d::compiledInSetData()["gameInfo"]);
    EXPECT_TRUE(d::checkSetData(document).ok());
    EXPECT_TRUE(d::normalizeSetData(document).ok());
}

TEST(MirrorConversion, BuildsChampionsUnderOurNames)
{
    const Json planner = Json::parse(plannerFile);
    const Json champions = converted(parsedGameFile(twoSetsGameFile), &planner)["champions"];
    const Json& briar = withId(champions, "tft16_briar");
    EXPECT_EQ(briar["name"], "Briar");
    EXPECT_EQ(briar["cost"], 1);
    EXPECT_TRUE(briar["cost"].is_number_integer());
    EXPECT_EQ(briar["teamPlannerCode"], 815);
    EXPECT_EQ(briar["traits"], (Json{"river", "brawler"})); // keys of the trait ids, found by display name
    EXPECT_EQ(briar["ability"], "Leap");
    EXPECT_EQ(briar["abilityText"], "Jumps @Hexes@ hexes.");
    EXPECT_EQ(briar["abilityVariables"], Json::parse(R"([{"name": "Hexes", "value": [2, 2, 3, 4, 0, 0, 0]}, {"name": "Unused", "value": null}])"));
    EXPECT_EQ(briar["stats"], Json::parse(R"({"hp": 650, "mr": 35, "armor": 35, "mana": 0, "maxMana": 40, "range": 1,
        "attackSpeed": 0.75, "attackDamage": 42, "critChance": 0.25, "critMultiplier": 1.399999976158142})"));
    EXPECT_EQ(briar["imageUrl"], std::string(artBase) + "/game/assets/characters/tft16_briar/hud/tft16_briar_square.tft_set16.png");
    EXPECT_EQ(briar["splashUrl"], std::string(artBase) + "/game/assets/characters/tft16_briar/skins/base/images/tft16_briar_splash_centered_0.tft_set16.png");
    EXPECT_EQ(briar["unlockable"], false);

    const Json& galio = withId(champions, "tft16_galio"); // known by id: keeps our unlock condition
    EXPECT_EQ(galio["name"], "Galio"); // the game's trailing blank trimmed
    EXPECT_EQ(galio["teamPlannerCode"], 863);
    EXPECT_EQ(galio["unlockable"], true);
    EXPECT_EQ(galio["unlockConditions"], withId(d::compiledInSetData()["champions"], "tft16_galio")["unlockConditions"]);

    const Json& newcomer = withId(champions, "tft16_newcomer"); // unknown: no code, not unlockable
    EXPECT_FALSE(newcomer.contains("teamPlannerCode"));
    EXPECT_EQ(newcomer["unlockConditions"], Json::array());
    EXPECT_EQ(newcomer["stats"]["attackDamage"], nullptr);
    EXPECT_EQ(newcomer["imageUrl"], "");
    EXPECT_FALSE(withId(champions, "tft16_pet").contains("teamPlannerCode")); // a code that is no number
}

TEST(MirrorConversion, RefusesAPlannerFileWhoseCodesCannotTellChampionsApart)
{
    const Json gameFile = parsedGameFile(twoSetsGameFile);
    const struct {
        const char* planner;
        const char* error; // nullptr: converted
        int briarCode = 0;  // once converted; 0: none
    } cases[] = {
        {R"({"TFTSet16": [{"character_id": "TFT16_Briar", "team_planner_code": 815},
                          {"character_id": "TFT16_Galio", "team_planner_code": 815}]})",
         "the team-planner file gives the code 815 to both TFT16_Briar and TFT16_Galio"},
        {R"({"TFTSet16": [{"character_id": "TFT16_Briar", "team_planner_code": 4096}]})",
         "the team-planner file gives TFT16_Briar the code 4096, outside 1 to 4095"},
        {R"({"TFTSet16": [{"character_id": "TFT16_Briar", "team_planner_code": -3}]})",
         "the team-planner file gives TFT16_Briar the code -3, outside 1 to 4095"},
        {R"({"TFTSet16": [{"character_id": "TFT16_Briar", "team_planner_code": 18446744073709551615}]})",
         "the team-planner file gives TFT16_Briar the code 18446744073709551615, outside 1 to 4095"},
        {R"({"TFTSet16": [{"character_id": "TFT16_Briar", "team_planner_code": 4095},
                          {"character_id": "TFT16_Briar", "team_planner_code": 1},
                          {"character_id": "TFT16_Galio", "team_planner_code": 0}]})",
         nullptr, 4095}, // an id listed twice keeps its first code; code 0 is no code
        {R"({"TFTSet16_Turbo": [{"character_id": "TFT16_Briar", "team_planner_code": 9999}]})", nullptr}, // another mode's list
    };
    for (const auto& c : cases) {
        const Json planner = Json::parse(c.planner);
        const d::Result<Json> document = d::convertMirrorGameData(gameFile, {.plannerFile = &planner, .patch = {}, .artBaseUrl = artBase, .locale = {}, .englishGameFile = nullptr});
        if (c.error) {
            ASSERT_FALSE(document.ok()) << c.planner;
            EXPECT_EQ(document.error(), c.error);
        } else {
            ASSERT_TRUE(document.ok()) << document.error();
            const Json& champions = document.value()["champions"];
            EXPECT_EQ(withId(champions, "tft16_briar").value("teamPlannerCode", 0), c.briarCode) << c.planner;
            EXPECT_FALSE(withId(champions, "tft16_galio").contains("teamPlannerCode")) << c.planner;
        }
    }
}

TEST(MirrorConversion, KeepsTheItemFamiliesOfTheSet)
{
    const Json items = converted(parsedGameFile(twoSetsGameFile))["items"];
    EXPECT_EQ(ids(items), (Strings{"tft_item_bfsword", "tft_item_recurvebow", "tft_item_deathblade", "tft_item_artifact_oldrelic",
                                    "tft5_item_deathbladeradiant", "tft16_item_riveremblemitem"}));
    const Json& deathblade = withId(items, "tft_item_deathblade");
    EXPECT_EQ(deathblade["recipe"], (Json{"tft_item_recurvebow", "tft_item_bfsword"})); // the game's order
    EXPECT_EQ(deathblade["apiName"], "TFT_Item_Deathblade");
    EXPECT_EQ(deathblade["stats"], deathblade["effects"]);
    EXPECT_EQ(deathblade["effects"], Json::parse(R"({"AD": 0.3499999940395355, "{1543aa48}": 2})"));
    EXPECT_EQ(deathblade["isRadiant"], false);
    EXPECT_EQ(withId(items, "tft5_item_deathbladeradiant")["isRadiant"], true);
    EXPECT_EQ(withId(items, "tft_item_artifact_oldrelic")["imageUrl"], std::string(artBase) + "/game/assets/maps/tft/icons/items/hexcore/oldrelic.png");
    EXPECT_EQ(withId(items, "tft16_item_riveremblemitem")["recipe"], (Json{"tft_item_spatula", "tft_item_bfsword"}));
}

TEST(MirrorConversion, KeepsThePoolsAugmentsWithArt)
{
    const Json augments = converted(parsedGameFile(twoSetsGameFile))["augments"];
    EXPECT_EQ(ids(augments), (Strings{"TFT16_Augment_Swift", "TFT_Augment_Rich", "TFT_Augment_Plain"}));
    const std::map<std::string, std::string> tiers{
        {"TFT16_Augment_Swift", "gold"}, {"TFT_Augment_Rich", "prismatic"}, {"TFT_Augment_Plain", "silver"}};
    for (const auto& [id, tier] : tiers) EXPECT_EQ(withId(augments, id)["tier"], tier) << id;
    const Json& swift = withId(augments, "TFT16_Augment_Swift");
    EXPECT_EQ(swift["effects"], Json::parse(R"({"Speed": 2})"));
    EXPECT_EQ(swift["rating"], nullptr);
    EXPECT_TRUE(d::isAugment(swift));
}

TEST(MirrorConversion, BuildsTraitsWithBreakpoints)
{
    const Json traits = converted(parsedGameFile(twoSetsGameFile))["traits"];
    const Json& river = withId(traits, "TFT16_River");
    EXPECT_EQ(river["breakpoints"], (Json{2, 4}));
    EXPECT_EQ(river["effects"][0]["variables"]["Flow"], 0.44999998807907104);
    EXPECT_EQ(river["effects"][1]["variables"]["Flow"], nullptr);
    EXPECT_EQ(river["effects"][1]["maxUnits"], 25000);
    EXPECT_EQ(river["imageUrl"], std::string(artBase) + "/game/assets/ux/traiticons/trait_icon_16_river.tft_set16.png");
    EXPECT_TRUE(d::isTrait(river));
}

TEST(MirrorConversion, BuiltInCompsJoinOnlyADocumentOfTheirSet)
{
    Json setSixteen = converted(parsedGameFile(twoSetsGameFile));
    EXPECT_EQ(d::mergeBuiltInComps(setSixteen)["comps"].size(), d::builtInComps().size());
    std::string nextSet = twoSetsGameFile;
    nextSet.replace(nextSet.find("\"number\": 15"), 12, "\"number\": 17");
    nextSet.replace(nextSet.find("\"TFTSet15\""), 10, "\"TFTSet17\"");
    const Json document = converted(parsedGameFile(nextSet.c_str()));
    EXPECT_EQ(document["setNumber"], 17);
    EXPECT_EQ(document["setName"], "Set15"); // a set we do not know keeps the mirror's name
    EXPECT_EQ(document["champions"][0]["traits"], (Json{"tft15_star"}));
    EXPECT_EQ(d::mergeBuiltInComps(document)["comps"], Json::array());
}

TEST(MirrorConversion, ArtAddressesFollowTheMirrorsRule)
{
    EXPECT_EQ(d::mirrorArtUrl("https://m.example/latest/", "ASSETS/A/B.TFT_Set16.tex"), "https://m.example/latest/game/assets/a/b.tft_set16.png");
    EXPECT_EQ(d::mirrorArtUrl("https://m.example/latest", "ASSETS/A/B.dds"), "https://m.example/latest/game/assets/a/b.png");
    EXPECT_EQ(d::mirrorArtUrl("https://m.example/latest", "ASSETS/A/B.png"), "https://m.example/latest/game/assets/a/b.png");
    EXPECT_EQ(d::mirrorArtUrl("https://m.example/latest", ""), "");
}

// ---- The game's set-16 reference data in the mirror's shape ----

namespace {

std::optional<std::string> referenceText(const char* name)
{
    const std::filesystem::path path = std::filesystem::path(QORVID_SOURCE_DIR) / ".." / "shared" / "reference" / name;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The reference file ({set, champions, items, traits, augments}) as the mirror publishes it: top-level
// items, one setData entry, and the older sets member.
std::string wrappedInMirrorShape(const Json& reference)
{
    Json entry = {{"number", reference["set"]["number"]}, {"mutator", reference["set"]["mutator"]}, {"name", reference["set"]["name"]},
                  {"champions", reference["champions"]}, {"traits", reference["traits"]}, {"items", Json::array()},
                  {"augments", reference["augments"]}};
    return Json{{"items", reference["items"]}, {"setData", Json::array({entry})}, {"sets", {{"16", {{"name", "old shape"}}}}}}.dump();
}

Json plannerInMirrorShape(const Json& codes)
{
    Json list = Json::array();
    for (const auto& [apiName, code] : codes.items()) list.push_back({{"character_id", apiName}, {"team_planner_code", code}});
    return {{"TFTSet16", std::move(list)}};
}

std::set<std::string> idSet(const Json& list)
{
    std::set<std::string> out;
    for (const Json& record : list) out.emplace(d::recordId(record));
    return out;
}

std::size_t countWhere(const Json& list, const std::function<bool(std::string_view)>& test)
{
    std::size_t n = 0;
    for (const Json& record : list) n += test(d::recordId(record)) ? 1 : 0;
    return n;
}

} // namespace

TEST(MirrorConversion, SetSixteenReferenceMatchesTheCompiledInDataset)
{
    const auto game = referenceText("cdragon-set16.json");
    const auto codes = referenceText("teamplanner-codes-set16.json");
    if (!game || !codes) GTEST_SKIP() << "the game's reference data is not beside the source tree";
    const Json planner = plannerInMirrorShape(Json::parse(*codes));
    const Json document = converted(parsedGameFile(wrappedInMirrorShape(Json::parse(*game)).c_str()), &planner);
    const Json& ours = d::compiledInSetData();
    ASSERT_TRUE(d::checkSetData(document).ok());

    // Champions: the same 101 (100 shop champions and Tibbers), same codes, traits, costs and unlocks.
    EXPECT_EQ(idSet(document["champions"]), idSet(ours["champions"]));
    for (const Json& champion : ours["champions"]) {
        const Json& mine = withId(document["champions"], d::recordId(champion));
        for (const char* key : {"name", "cost", "traits", "role", "unlockable", "unlockConditions"}) EXPECT_EQ(mine[key], champion[key]) << champion["id"] << key;
        EXPECT_EQ(mine.value("teamPlannerCode", Json()), champion.value("teamPlannerCode", Json())) << champion["id"];
        EXPECT_EQ(mine["stats"]["hp"], champion["stats"]["hp"]) << champion["id"];
    }
    // Traits: the same 53, of the same kinds.
    EXPECT_EQ(idSet(document["traits"]), idSet(ours["traits"]));
    for (const Json& trait : ours["traits"]) EXPECT_EQ(withId(document["traits"], d::recordId(trait))["type"], trait["type"]) << trait["id"];

    // Items: every compiled-in item, plus the 8 artifacts of the later patch the reference was taken at.
    const std::set<std::string> items = idSet(document["items"]);
    std::set<std::string> added;
    for (const std::string& id : items) if (!idSet(ours["items"]).contains(id)) added.insert(id);
    for (const std::string& id : idSet(ours["items"])) EXPECT_TRUE(items.contains(id)) << id;
    EXPECT_EQ(added.size(), 8u);
    for (const std::string& id : added) EXPECT_TRUE(id.starts_with("tft_item_artifact_")) << id;
    EXPECT_EQ(countWhere(document["items"], [](std::string_view id) { return id.starts_with("tft5_item_"); }), 36u);
    EXPECT_EQ(countWhere(document["items"], [](std::string_view id) { return id.ends_with("emblemitem"); }), 22u);
    for (const Json& item : ours["items"]) EXPECT_EQ(withId(document["items"], d::recordId(item))["recipe"], item["recipe"]) << item["id"];

    // Augments: the set's pool with art of its own (our compiled-in list was the set's own augments, a
    // different selection: 33 are in both).
    EXPECT_EQ(document["augments"].size(), 277u);
    std::size_t shared = 0;
    std::map<std::string, int> tiers;
    for (const Json& augment : document["augments"]) {
        ++tiers[augment["tier"].get<std::string>()];
        EXPECT_EQ(augment["name"].get<std::string>().find('@'), std::string::npos) << augment["id"];
        if (!idSet(ours["augments"]).contains(std::string(d::recordId(augment)))) continue;
        ++shared;
        EXPECT_EQ(augment["tier"], withId(ours["augments"], d::recordId(augment))["tier"]) << augment["id"];
    }
    EXPECT_EQ(shared, 33u);
    // Every tier, "Prismatic Ticket" (art ending in 3) among the prismatic ones.
    EXPECT_EQ(tiers.size(), 3u);
    for (const Json& augment : document["augments"]) {
        if (augment["name"] == "Prismatic Ticket") {
            EXPECT_EQ(augment["tier"], "prismatic");
        }
    }
}
