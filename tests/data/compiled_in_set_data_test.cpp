// The compiled-in set-16 dataset: the counts and properties the rest of the program relies on.
#include "data/compiled_in_set_data.h"
#include "data/item_stats.h"
#include "data/record.h"
#include "data/record_kind.h"
#include "data/set_data.h"
#include "data/team_code.h"
#include "data/team_planner_codes.h"
#include "data/text_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

using qorvid::data::Json;
namespace d = qorvid::data;

namespace {

const Json& fileForm() { return d::compiledInSetData(); }

const d::SetData& loaded()
{
    static const d::SetDataPtr set = d::makeSetData(d::loadCompiledInSetData());
    return *set;
}

const Json& recordWithId(const Json& list, std::string_view id)
{
    for (const Json& record : list)
        if (d::recordId(record) == id) return record;
    throw std::runtime_error("no record " + std::string(id));
}

std::vector<std::string> keysOf(const Json& object)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

TEST(CompiledInSetData, HasTheTopLevelValuesInOrder)
{
    const Json& document = fileForm();
    EXPECT_EQ(keysOf(document), (std::vector<std::string>{"setNumber", "setName", "version", "tftPatchNumber", "lastUpdated",
                                                          "mechanics", "champions", "items", "traits", "augments", "comps",
                                                          "gameInfo"}));
    EXPECT_EQ(document["setNumber"], 16);
    EXPECT_EQ(document["setName"], "Lore & Legends"); // as public sources name the set
    EXPECT_EQ(document["version"], "15.24.1");
    EXPECT_EQ(document["tftPatchNumber"], "16.1c");
    EXPECT_EQ(document["lastUpdated"], "2025-12-24T01:16:29.625Z");
    EXPECT_EQ(document["mechanics"], Json::array());
    EXPECT_EQ(document["comps"], Json::array());
    std::vector<std::string> gameInfoIds;
    for (const Json& entry : document["gameInfo"]) {
        EXPECT_TRUE(d::isGameInfoEntry(entry)) << entry["id"];
        gameInfoIds.emplace_back(d::recordId(entry));
    }
    EXPECT_EQ(gameInfoIds, (std::vector<std::string>{"champion-pool", "shop-odds", "level-xp", "econ-interest",
                                                     "econ-win-streak", "econ-lose-streak", "econ-xp-cost", "econ-reroll-cost",
                                                     "timing-stage-duration", "timing-carousel-rounds",
                                                     "timing-augment-rounds", "damage-player", "item-cheat-sheet"}));
}

TEST(CompiledInSetData, HasTheChampionsInTheGamesOrder)
{
    const Json& champions = fileForm()["champions"];
    ASSERT_EQ(champions.size(), 101u);
    EXPECT_EQ(champions[0]["id"], "tft16_briar");
    EXPECT_EQ(champions[0]["name"], "Briar");
    EXPECT_EQ(champions[0]["cost"], 1);
    EXPECT_EQ(champions[0]["traits"], Json::parse(R"(["noxus", "slayer", "juggernaut"])"));
    EXPECT_EQ(champions[1]["id"], "tft16_anivia");

    std::map<int, int> costCounts;
    int unlockable = 0, trailingBlank = 0, requiredLevel = 0, nullVariables = 0, withRole = 0;
    for (const Json& champion : champions) {
        EXPECT_TRUE(d::isChampion(champion));
        ++costCounts[champion["cost"].get<int>()];
        unlockable += champion.value("unlockable", false);
        const std::string name = champion["name"];
        trailingBlank += name.ends_with(' ');
        requiredLevel += champion.contains("unlockRequiredLevel");
        withRole += champion["role"].is_string();
        const std::string id = champion["id"];
        EXPECT_EQ(champion["imageUrl"], "/images/champions/" + id + ".png");
        EXPECT_EQ(keysOf(champion["stats"]), (std::vector<std::string>{"hp", "mr", "armor", "mana", "maxMana", "range",
                                                                     "attackSpeed", "attackDamage", "critChance",
                                                                     "critMultiplier"}))
            << id;
        for (const Json& variable : champion["abilityVariables"]) {
            if (variable["value"].is_null()) {
                ++nullVariables;
            } else {
                EXPECT_EQ(variable["value"].size(), 7u) << id << ' ' << variable["name"];
            }
        }
    }
    EXPECT_EQ(costCounts, (std::map<int, int>{{1, 14}, {2, 19}, {3, 18}, {4, 25}, {5, 24}, {11, 1}}));
    EXPECT_EQ(recordWithId(champions, "tft16_annietibbers")["cost"], 11);
    EXPECT_EQ(recordWithId(champions, "tft16_annietibbers")["name"], "Tibbers");
    EXPECT_EQ(unlockable, 40);
    // The game's 25 names with a trailing blank are trimmed; every unit carries the game's role.
    EXPECT_EQ(trailingBlank, 0);
    EXPECT_EQ(withRole, 101);
    EXPECT_EQ(recordWithId(champions, "tft16_briar")["role"], "ADReaper");
    EXPECT_EQ(recordWithId(champions, "tft16_annietibbers")["role"], "APTank");
    EXPECT_EQ(requiredLevel, 13);
    EXPECT_EQ(nullVariables, 8);
}

TEST(CompiledInSetData, HasTheFourItemFamiliesWithStatsEqualToEffects)
{
    const Json& items = fileForm()["items"];
    ASSERT_EQ(items.size(), 134u);
    std::map<std::string, int> families;
    int radiant = 0;
    for (const Json& item : items) {
        const std::string id = item["id"];
        EXPECT_TRUE(d::isItem(item)) << id;
        EXPECT_EQ(item["stats"], item["effects"]) << id;
        EXPECT_FALSE(item.contains("apiName")) << id;
        EXPECT_TRUE(d::stringField(item, "imageUrl").starts_with("/images/items/")) << id;
        radiant += item.value("isRadiant", false);
        if (id.starts_with("tft_item_artifact_")) ++families["artifact"];
        else if (id.starts_with("tft_item_")) ++families["item"];
        else if (id.starts_with("tft5_item_") && id.ends_with("radiant")) ++families["radiant"];
        else if (id.starts_with("tft16_item_") && id.ends_with("emblemitem")) ++families["emblem"];
        else ++families[id];
    }
    EXPECT_EQ(families, (std::map<std::string, int>{{"item", 52}, {"radiant", 36}, {"artifact", 24}, {"emblem", 22}}));
    EXPECT_EQ(radiant, 36);
}

TEST(CompiledInSetData, HasTraitsOfFourKindsAndAugmentsOfThreeTiers)
{
    const Json& traits = fileForm()["traits"];
    ASSERT_EQ(traits.size(), 53u);
    std::map<std::string, int> kinds;
    for (const Json& trait : traits) {
        EXPECT_TRUE(d::isTrait(trait)) << trait["id"];
        ++kinds[trait["type"].get<std::string>()];
        EXPECT_EQ(trait["effects"].back()["maxUnits"], 25000) << trait["id"];
    }
    for (const d::RecordView& champion : loaded().champions()) {
        for (const Json& key : (*champion.record)["traits"]) {
            const Json* trait = loaded().traitOfKey(key.get<std::string>());
            ASSERT_NE(trait, nullptr) << champion.name << ' ' << key;
            EXPECT_FALSE(d::recordId(*trait).starts_with("TFT16_Teamup_")) << champion.name << ' ' << key;
        }
    }
    // The 13 regions are origins (the game's own Ryze lists them), team-ups and one-champion traits are
    // neither.
    EXPECT_EQ(kinds, (std::map<std::string, int>{{"origin", 13}, {"class", 13}, {"unique", 22}, {"teamup", 5}}));
    EXPECT_EQ(recordWithId(traits, "TFT16_Targon")["type"], "origin");
    EXPECT_EQ(recordWithId(traits, "TFT16_Brawler")["type"], "class");
    EXPECT_EQ(recordWithId(traits, "TFT16_DarkChild")["type"], "unique");
    const Json& sentinels = recordWithId(traits, "TFT16_Teamup_LucianVayne");
    EXPECT_EQ(sentinels["type"], "teamup");
    EXPECT_EQ(sentinels["name"], "Sentinels of Light");
    EXPECT_EQ(sentinels["breakpoints"], Json::array({2}));

    const Json& augments = fileForm()["augments"];
    ASSERT_EQ(augments.size(), 145u);
    int missingArt = 0;
    std::map<std::string, int> idKinds;
    std::map<std::string, int> tiers;
    for (const Json& augment : augments) {
        EXPECT_TRUE(d::isAugment(augment)) << augment["id"];
        ++tiers[augment["tier"].get<std::string>()];
        EXPECT_TRUE(augment["rating"].is_null()) << augment["id"];
        missingArt += augment["imageUrl"] == "/images/augments/missing-t2.png";
        const std::string id = augment["id"];
        ++idKinds[id.substr(0, id.find('_', 6))];
    }
    EXPECT_EQ(missingArt, 33);
    // Each tier from the game's art of the augment (checked one by one in the audit test).
    EXPECT_EQ(tiers, (std::map<std::string, int>{{"silver", 12}, {"gold", 57}, {"prismatic", 76}}));
    EXPECT_EQ(idKinds, (std::map<std::string, int>{{"TFT16_Augment", 138}, {"TFT16_TeamupAugment", 6},
                                                    {"TFT16_CarouselOfChaosAugment", 1}}));
}

TEST(CompiledInSetData, CarriesWhatThePairingExamplesNeed)
{
    const Json& briar = fileForm()["champions"][0];
    EXPECT_EQ(briar["stats"]["attackDamage"], 42);
    EXPECT_EQ(briar["stats"]["attackSpeed"], 0.75);
    EXPECT_EQ(briar["stats"]["hp"], 650);
    EXPECT_NE(d::toLower(d::stringField(briar, "abilityText")).find("scaleap"), std::string::npos);

    // Named item groups as they occur in the item list.
    std::vector<std::string> named;
    const std::set<std::string> groupNames{"Rabadon's Deathcap", "Jeweled Gauntlet", "Archangel's Staff", "Morellonomicon",
                                           "Ionic Spark", "Guinsoo's Rageblade", "Statikk Shiv", "Runaan's Hurricane",
                                           "Hand of Justice"};
    for (const Json& item : fileForm()["items"])
        if (groupNames.contains(std::string(d::recordName(item)))) named.emplace_back(d::recordName(item));
    EXPECT_EQ(named, (std::vector<std::string>{"Rabadon's Deathcap", "Guinsoo's Rageblade", "Ionic Spark", "Statikk Shiv",
                                               "Archangel's Staff", "Morellonomicon", "Jeweled Gauntlet"}));
    EXPECT_EQ(recordWithId(fileForm()["items"], "tft_item_artifact_statikkshiv")["name"], "Statikk Shiv");

    // The strongest physical champions (attack damage above 50 or a physical ability), stable by cost.
    std::vector<const Json*> physical;
    for (const Json& champion : fileForm()["champions"]) {
        const Json& ad = champion["stats"]["attackDamage"];
        const std::string text = d::toLower(d::stringField(champion, "abilityText"));
        if ((ad.is_number() && ad.get<double>() > 50) || text.find("physicaldamage") != std::string::npos
            || text.find("scalead") != std::string::npos)
            physical.push_back(&champion);
    }
    std::stable_sort(physical.begin(), physical.end(),
                     [](const Json* a, const Json* b) { return (*a)["cost"].get<int>() > (*b)["cost"].get<int>(); });
    std::vector<std::string> strongest;
    for (std::size_t i = 0; i < 5 && i < physical.size(); ++i) strongest.emplace_back(d::trimmed(d::recordName(*physical[i])));
    EXPECT_EQ(strongest, (std::vector<std::string>{"Tibbers", "Ornn", "Kindred", "Shyvana", "Tahm Kench"}));
}

TEST(CompiledInSetData, GivesEveryShopChampionItsOwnTeamPlannerCode)
{
    std::map<int, std::string> owners;
    for (const Json& champion : fileForm()["champions"]) {
        const std::string id = champion["id"];
        const auto code = d::teamPlannerCodeOf(champion);
        if (id == "tft16_annietibbers") {
            EXPECT_EQ(code, std::nullopt) << "a summon is not in the team planner";
            continue;
        }
        ASSERT_TRUE(code.has_value()) << id;
        EXPECT_GT(*code, 0) << id;
        EXPECT_LT(*code, 4096) << id;
        EXPECT_TRUE(owners.emplace(*code, id).second) << id << " shares " << *code << " with " << owners[*code];
    }
    EXPECT_EQ(owners.size(), 100u);
    EXPECT_EQ(owners.at(0x359), "tft16_azir");
    EXPECT_EQ(owners.at(35), "tft16_diana");
    EXPECT_EQ(owners.at(803), "tft16_twistedfate");
}

TEST(CompiledInSetData, GivesCompletedItemsTwoComponentsAndComponentsNone)
{
    const Json& items = fileForm()["items"];
    std::set<std::string> components;
    int completed = 0;
    for (const Json& item : items) {
        const Json& recipe = item["recipe"];
        ASSERT_TRUE(recipe.is_array()) << item["id"];
        if (recipe.empty()) continue;
        ++completed;
        EXPECT_EQ(recipe.size(), 2u) << item["id"];
        for (const Json& component : recipe) {
            ASSERT_TRUE(component.is_string()) << item["id"];
            components.insert(component.get<std::string>());
        }
    }
    for (const std::string& id : components) EXPECT_EQ(recordWithId(items, id)["recipe"], Json::array()) << id;
    EXPECT_EQ(components, (std::set<std::string>{"tft_item_bfsword", "tft_item_chainvest", "tft_item_fryingpan",
                                                 "tft_item_giantsbelt", "tft_item_needlesslylargerod",
                                                 "tft_item_negatroncloak", "tft_item_recurvebow", "tft_item_sparringgloves",
                                                 "tft_item_spatula", "tft_item_tearofthegoddess"}));
    // 36 standard completed items, the three tactician's items and 16 emblems; radiants, artifacts and six
    // emblems are not made of components.
    EXPECT_EQ(completed, 55);
    EXPECT_EQ(recordWithId(items, "tft_item_infinityedge")["recipe"],
              Json::parse(R"(["tft_item_bfsword", "tft_item_sparringgloves"])"));
    EXPECT_EQ(recordWithId(items, "tft16_item_sorcereremblemitem")["recipe"],
              Json::parse(R"(["tft_item_fryingpan", "tft_item_needlesslylargerod"])"));
    EXPECT_EQ(recordWithId(items, "tft5_item_infinityedgeradiant")["recipe"], Json::array());
    EXPECT_EQ(recordWithId(items, "tft16_item_wardenemblemitem")["recipe"], Json::array());
}

// The game's own data in the shared reference folder beside the source tree, when it is there.
std::optional<Json> referenceFile(const char* name)
{
    const std::filesystem::path path = std::filesystem::path(QORVID_SOURCE_DIR) / ".." / "shared" / "reference" / name;
    std::ifstream in(path);
    if (!in) return std::nullopt;
    return Json::parse(in);
}

TEST(CompiledInSetData, CarriesTheGamesTeamPlannerCodesAndCompositions)
{
    const auto codes = referenceFile("teamplanner-codes-set16.json");
    const auto game = referenceFile("cdragon-set16.json");
    if (!codes || !game) GTEST_SKIP() << "the game's reference data is not beside the source tree";
    std::map<std::string, int> codeOfId;
    for (const auto& [apiName, code] : codes->items()) codeOfId[d::toLower(apiName)] = code.get<int>();
    for (const Json& champion : fileForm()["champions"]) {
        const auto code = codeOfId.find(champion["id"].get<std::string>());
        if (code == codeOfId.end()) continue;
        EXPECT_EQ(champion["teamPlannerCode"], code->second) << champion["id"];
    }
    std::map<std::string, Json> compositionOfId;
    for (const Json& item : (*game)["items"]) {
        Json composition = Json::array();
        for (const Json& component : item["composition"]) composition.push_back(d::toLower(component.get<std::string>()));
        compositionOfId[d::toLower(item["apiName"].get<std::string>())] = std::move(composition);
    }
    for (const Json& item : fileForm()["items"]) {
        const auto composition = compositionOfId.find(item["id"].get<std::string>());
        ASSERT_NE(composition, compositionOfId.end()) << item["id"];
        EXPECT_EQ(item["recipe"], composition->second) << item["id"];
    }
}

TEST(CompiledInSetData, ListsViBeforeViego)
{
    const Json& champions = fileForm()["champions"];
    const auto at = [&](const char* name) {
        return std::find_if(champions.begin(), champions.end(), [&](const Json& c) { return d::recordName(c) == name; });
    };
    ASSERT_NE(at("Vi"), champions.end());
    EXPECT_LT(at("Vi") - champions.begin(), at("Viego") - champions.begin());
}

TEST(CompiledInSetData, DecodesTheWorkedTeamCode)
{
    const d::DecodedTeam team = d::decodeTeamCode("0235901c35d35634c02534334b000000TFTSet16", loaded().champions());
    std::vector<std::string> names;
    std::vector<int> positions;
    for (const d::DecodedUnit& unit : team.units) {
        names.push_back(unit.championName);
        positions.push_back(unit.position);
        EXPECT_EQ(unit.stars, 1);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Azir", "Renekton", "Shyvana", "Annie", "Seraphine", "Swain", "Neeko", "Vi"}));
    EXPECT_EQ(positions, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(team.units[0].championId, "tft16_azir");
    EXPECT_EQ(team.setId, "TFTSet16");
}

// The team each built-in comp's code loads in the game, in slot order. Ten of them decoded to other
// champions while slots were read as a position and a 7-bit index.
TEST(CompiledInSetData, DecodesEveryBuiltInCompToTheTeamItsNamePromises)
{
    const std::map<std::string, std::vector<std::string>> teams{
        {"shurima-azir", {"Azir", "Renekton", "Shyvana", "Annie", "Seraphine", "Swain", "Neeko", "Vi"}},
        {"bilgewater-mf-lucian-senna",
         {"Miss Fortune", "Lucian & Senna", "Tahm Kench", "Nautilus", "Fiddlesticks", "Ornn", "Shyvana", "Taric", "Wukong"}},
        {"warden-draven", {"Draven", "Gangplank", "Nautilus", "Ambessa", "Loris", "Twisted Fate", "Briar"}},
        {"arcanist-diana", {"Diana", "Swain", "Azir", "Lucian & Senna", "Shyvana", "Seraphine", "Taric", "Neeko", "Vi"}},
        {"demacia-vayne-garen", {"Vayne", "Garen", "Kai'Sa", "Lux", "Poppy", "Xin Zhao", "Jarvan IV", "Sona"}},
        {"shadow-isles-kalista", {"Kalista", "Thresh", "Braum", "Viego", "Fiddlesticks", "Kindred", "Ornn", "Gwen", "Yorick"}},
        {"yordle-veigar", {"Veigar", "Fizz", "Kennen", "Kobuko & Yuumi", "Poppy", "Teemo", "Lulu", "Rumble"}},
        {"piltover-seraphine", {"Diana", "Seraphine", "Azir", "Swain", "Shyvana", "Renekton", "Taric", "Neeko", "Vi"}},
        {"arcanist-swain", {"Swain", "Mel", "Lucian & Senna", "Shyvana", "Fiddlesticks", "Ambessa", "Seraphine", "Neeko", "Vi"}},
        {"bruiser-bard-sion", {"Sion", "Bard", "Aphelios", "Volibear", "Wukong", "Kobuko & Yuumi", "Illaoi", "Shen"}},
        {"arcanist-annie", {"Annie", "Sylas", "Lucian & Senna", "Sett", "Zilean", "Wukong", "Kennen", "Kobuko & Yuumi"}},
        {"freljord-lissandra",
         {"Lissandra", "Braum", "Volibear", "Zilean", "Kobuko & Yuumi", "Sejuani", "Ashe", "Tryndamere", "Anivia"}},
        {"ionia-yunara", {"Yunara", "Wukong", "Sett", "Kindred", "Ornn", "Kennen", "Xin Zhao", "Jhin", "Shen"}},
        {"bilgewater-max-cap",
         {"Nautilus", "Taric", "Wukong", "Miss Fortune", "Fiddlesticks", "Ornn", "Shyvana", "Lucian & Senna", "Tahm Kench"}},
        {"yordle-fast-9", {"Kennen", "Kobuko & Yuumi", "Wukong", "Zilean", "Annie", "Lucian & Senna", "Sett", "Sylas"}},
        {"arcanist-flex", {"Neeko", "Lux", "Swain", "Taric", "Shyvana", "Fiddlesticks", "Annie", "Sylas"}},
        {"unlock-the-brock", {"Kobuko & Yuumi", "Milio", "Braum", "Lissandra", "Skarner", "Ornn", "Volibear", "Brock", "Zilean"}},
        {"arcanist-shurima", {"Swain", "Annie", "Sylas", "Lucian & Senna", "Vi", "Fiddlesticks", "Seraphine", "Shyvana", "Azir"}},
        {"shurima-diana", {"Neeko", "Vi", "Swain", "Renekton", "Diana", "Seraphine", "Azir", "Xerath"}},
    };
    ASSERT_EQ(loaded().comps().size(), teams.size());
    for (const d::RecordView& comp : loaded().comps()) {
        const std::string id(d::recordId(*comp.record));
        const std::string_view code = d::stringField(*comp.record, "teamCode");
        EXPECT_TRUE(d::isTeamCode(code)) << id;
        std::vector<std::string> names;
        for (const d::DecodedUnit& unit : d::decodeTeamCode(code, loaded().champions()).units) names.push_back(unit.championName);
        EXPECT_EQ(names, teams.at(id)) << id;
    }
}

TEST(LoadCompiledInSetData, NormalisesAndAppendsTheBuiltInComps)
{
    const Json& document = loaded().document();
    ASSERT_EQ(document["comps"].size(), 19u);
    EXPECT_EQ(document["comps"].front()["id"], "shurima-azir");
    EXPECT_EQ(document["comps"].back()["id"], "shurima-diana");

    const Json& anivia = recordWithId(document["champions"], "tft16_anivia");
    ASSERT_TRUE(anivia["abilityVariables"].is_object());
    const Json& damage = anivia["abilityVariables"]["Damage"];
    EXPECT_EQ((std::vector<double>{damage[1], damage[2], damage[3]}), (std::vector<double>{325, 455, 650}));

    const Json& items = document["items"];
    EXPECT_EQ(recordWithId(items, "tft_item_infinityedge")["stats"], Json::parse(R"({"ad": 35, "crit": 35})"));
    EXPECT_EQ(recordWithId(items, "tft_item_rabadonsdeathcap")["stats"], Json::parse(R"({"ap": 50, "damageAmp": 15})"));
    // Giant Slayer's damage amp holds against tanks only: its description says so, its stats leave it out.
    EXPECT_EQ(recordWithId(items, "tft_item_madredsbloodrazor")["stats"].dump(), Json::parse(R"({"ad": 15, "ap": 15, "as": 15})").dump());
    EXPECT_EQ(recordWithId(items, "tft_item_bloodthirster")["stats"]["omnivamp"], 20);
    EXPECT_EQ(keysOf(recordWithId(items, "tft16_item_invokeremblemitem")["stats"]), std::vector<std::string>{"manaRegen"});
    for (const char* id : {"tft_item_spatula", "tft_item_sentinelswarm", "tft_item_fryingpan", "tft_item_tacticiansring",
                           "tft_item_tacticiansscepter", "tft_item_forceofnature"})
        EXPECT_EQ(recordWithId(items, id)["stats"], Json::object()) << id;
    for (const Json& item : items) {
        EXPECT_EQ(item["effects"], recordWithId(fileForm()["items"], d::recordId(item))["effects"]);
        EXPECT_TRUE(item["stats"].is_object());
    }
}

TEST(LoadCompiledInSetData, ReturnsEqualDocumentsThatShareNothing)
{
    const Json before = fileForm();
    Json first = d::loadCompiledInSetData();
    const Json second = d::loadCompiledInSetData();
    EXPECT_EQ(first, second);

    first["champions"][0]["name"] = "Changed";
    first["champions"][0]["abilityVariables"].clear();
    first["comps"][0]["positions"] = Json::array();
    first["items"][0]["stats"]["ad"] = -1;
    first["gameInfo"][0]["data"] = nullptr;
    EXPECT_EQ(second, d::loadCompiledInSetData()) << "changing one load leaves every other load as it was";
    EXPECT_EQ(fileForm(), before) << "and leaves the compiled-in document as it was";
    EXPECT_NE(&first["champions"][0], &second["champions"][0]);
}

} // namespace
