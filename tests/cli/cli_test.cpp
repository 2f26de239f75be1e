#include "data/json.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <set>
#include <string>
#include <vector>

using qorvid::data::Json;
namespace fs = std::filesystem;

namespace {

// A private directory for one test's files, removed afterwards.
class TempDir {
public:
    TempDir()
    {
        std::string pattern = (fs::temp_directory_path() / "qorvid-cli-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary directory");
        path_ = pattern;
    }
    ~TempDir() { fs::remove_all(path_); }
    fs::path operator/(const char* name) const { return path_ / name; }

private:
    fs::path path_;
};

std::string quoted(const std::string& text)
{
    std::string out = "'";
    for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs qorvid-cli with `arguments`; its two outputs pass through files in `dir`, and its program data
// directory is `dir`/data (never the user's own).
CliRun cli(const std::vector<std::string>& arguments, const TempDir& dir)
{
    std::string command = "QORVID_DATA_DIR=" + quoted((dir / "data").string()) + ' ' + quoted(QORVID_CLI);
    for (const std::string& argument : arguments) command += ' ' + quoted(argument);
    const fs::path out = dir / "stdout", err = dir / "stderr";
    command += " >" + quoted(out.string()) + " 2>" + quoted(err.string());
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readFile(out), readFile(err)};
}

std::vector<std::string> unitNames(const std::string& output)
{
    const Json team = Json::parse(output);
    std::vector<std::string> names;
    for (const Json& unit : team["units"]) names.push_back(unit["championName"]);
    return names;
}

TEST(CliDecode, PrintsTheTeamInSlotOrderAndRefusesWhatIsNotATeamCode)
{
    const TempDir dir;
    const CliRun diana = cli({"decode", "0202302535903435d34c33634334b000TFTSet16"}, dir);
    EXPECT_EQ(diana.status, 0) << diana.err;
    EXPECT_EQ(diana.err, "");
    EXPECT_EQ(unitNames(diana.out), (std::vector<std::string>{"Diana", "Swain", "Azir", "Lucian & Senna", "Shyvana",
                                                              "Seraphine", "Taric", "Neeko", "Vi"}));
    const Json first = Json::parse(diana.out)["units"][0];
    EXPECT_EQ(first["position"], 0);
    EXPECT_EQ(Json::parse(diana.out)["units"][8]["position"], 8);

    const CliRun padded = cli({"decode", "  0235901cTFTSet16\n"}, dir);
    EXPECT_EQ(padded.status, 0) << padded.err;
    EXPECT_EQ(unitNames(padded.out), (std::vector<std::string>{"Azir", "Renekton"}));

    const CliRun otherSet = cli({"decode", "0235901cTFTSet15"}, dir);
    EXPECT_EQ(otherSet.status, 0) << otherSet.err;
    EXPECT_EQ(unitNames(otherSet.out), (std::vector<std::string>{"Azir", "Renekton"}));
    EXPECT_NE(otherSet.err.find("TFTSet15"), std::string::npos) << otherSet.err;
    EXPECT_NE(otherSet.err.find("TFTSet16"), std::string::npos) << otherSet.err;

    for (const char* notACode : {"ahri", "", "TFTSet16", "0235901c", "02g5TFTSet16"}) {
        const CliRun refused = cli({"decode", notACode}, dir);
        EXPECT_EQ(refused.status, 2) << notACode;
        EXPECT_EQ(refused.out, "") << notACode;
        EXPECT_NE(refused.err.find("not a team code"), std::string::npos) << refused.err;
    }
}

TEST(CliPlan, PrintsTheBoardItsTraitsAndItsCodeFromNamesOrFromACode)
{
    const TempDir dir;
    const CliRun planned = cli({"plan", "azir*2", "Renekton[ie, bruiser emblem]", "xerath", "ahir"}, dir);
    ASSERT_EQ(planned.status, 0) << planned.err;
    const Json plan = Json::parse(planned.out);
    EXPECT_EQ(unitNames(planned.out), (std::vector<std::string>{"Azir", "Renekton", "Xerath", "Ahri"}));
    EXPECT_EQ(plan["units"][0]["stars"], 2);
    EXPECT_EQ(plan["units"][1]["items"][0]["id"], "tft_item_infinityedge");
    EXPECT_EQ(plan["units"][1]["items"][1]["id"], "tft16_item_brawleremblemitem");
    const auto shurima = std::find_if(plan["traits"].begin(), plan["traits"].end(), [](const Json& t) { return t["name"] == "Shurima"; });
    ASSERT_NE(shurima, plan["traits"].end()) << planned.out;
    EXPECT_EQ((*shurima)["count"], 3);
    EXPECT_EQ((*shurima)["next"], 4);
    EXPECT_EQ((*shurima)["style"], "gold");
    EXPECT_EQ((*shurima)["breakpoints"], Json::parse("[2, 3, 4]"));
    EXPECT_EQ(plan["notInCode"], Json::parse(R"([{"unit": 0, "championId": "tft16_azir", "what": "stars"},
                                                  {"unit": 1, "championId": "tft16_renekton", "what": "items"}])"));

    const CliRun fromCode = cli({"plan", "--code", plan["code"]}, dir);
    ASSERT_EQ(fromCode.status, 0) << fromCode.err;
    EXPECT_EQ(unitNames(fromCode.out), unitNames(planned.out));
    EXPECT_EQ(Json::parse(fromCode.out)["code"], plan["code"]);
    EXPECT_EQ(Json::parse(fromCode.out)["notInCode"], Json::array());

    const std::pair<std::vector<std::string>, const char*> refused[]{
        {{"plan", "--code", "0235901cTFTSet15"}, "This code is for Set 15"},
        {{"plan", "--code", "ahri"}, "Not a team code"},
        {{"plan", "zzzzqqq"}, "no champion matches zzzzqqq"},
        {{"plan", "ahri*4"}, "stars are 1 to 3"},
        {{"plan", "ahri[ie,ie,ie,ie]"}, "at most three items"},
        {{"plan"}, "name at least one unit"},
    };
    for (const auto& [arguments, message] : refused) {
        const CliRun run = cli(arguments, dir);
        EXPECT_EQ(run.status, 2) << arguments.back();
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
}

TEST(CliData, EitherFormGivenToDataGivesTheSameDocument)
{
    const TempDir dir;
    const CliRun compiledIn = cli({"data"}, dir);
    ASSERT_EQ(compiledIn.status, 0) << compiledIn.err;
    const fs::path printed = dir / "printed.json";
    std::ofstream(printed) << compiledIn.out;

    const std::string fileForm = std::string(QORVID_SOURCE_DIR) + "/interface/data/set16.json";
    const CliRun fromFileForm = cli({"data", "--data", fileForm}, dir);
    const CliRun fromPrinted = cli({"data", "--data", printed.string()}, dir);
    ASSERT_EQ(fromFileForm.status, 0) << fromFileForm.err;
    ASSERT_EQ(fromPrinted.status, 0) << fromPrinted.err;
    EXPECT_TRUE(fromFileForm.out == compiledIn.out) << "the file form normalises to the compiled-in document";
    EXPECT_TRUE(fromPrinted.out == compiledIn.out) << "the printed document reads back unchanged";

    const Json document = Json::parse(fromPrinted.out);
    for (const Json& item : document["items"]) {
        if (item["id"] == "tft_item_infinityedge") {
            EXPECT_EQ(item["stats"], Json::parse(R"({"ad": 35, "crit": 35})"));
        }
    }
    EXPECT_EQ(document["comps"].size(), 19u) << "the built-in comps are merged once";

    const std::string code = "0236936e37003536f3202e0321000000TFTSet16";
    EXPECT_EQ(cli({"decode", "--data", printed.string(), code}, dir).out, cli({"decode", code}, dir).out);
}

// The CLI answers from the set the program uses: its stored refreshed set when there is one, the
// compiled-in set otherwise or with --builtin.
TEST(CliDataSource, AnswersFromTheProgramsStoredSetElseTheCompiledInOne)
{
    const TempDir dir;
    const CliRun builtIn = cli({"data", "--builtin"}, dir);
    ASSERT_EQ(builtIn.status, 0) << builtIn.err;
    EXPECT_EQ(cli({"data"}, dir).out, builtIn.out) << "no stored set: the compiled-in one";
    EXPECT_EQ(Json::parse(builtIn.out)["setName"], "Lore & Legends");

    // The store the program writes after Update Data: {"setData": the normalized document, "lastUpdate": …}.
    Json stored = Json::parse(builtIn.out);
    stored["setName"] = "Refreshed Set";
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data/tft-data.json") << Json{{"setData", stored}, {"lastUpdate", 1765000000000}}.dump();
    const CliRun fromStore = cli({"data"}, dir);
    ASSERT_EQ(fromStore.status, 0) << fromStore.err;
    EXPECT_EQ(fromStore.err, "");
    EXPECT_EQ(Json::parse(fromStore.out)["setName"], "Refreshed Set");
    EXPECT_EQ(Json::parse(cli({"data", "--builtin"}, dir).out)["setName"], "Lore & Legends");
    const CliRun both = cli({"data", "--builtin", "--data", (dir / "data/tft-data.json").string()}, dir);
    EXPECT_EQ(both.status, 2);
    EXPECT_NE(both.err.find("exclude each other"), std::string::npos) << both.err;

    // A stored file the program could not use either: named on standard error, the compiled-in set answers.
    for (const char* unusable : {R"({"setData": )", R"({"setData": {"setNumber": 16, "setName": " "}})", "[1, 2]"}) {
        std::ofstream(dir / "data/tft-data.json", std::ios::trunc) << unusable;
        const CliRun fallback = cli({"data"}, dir);
        EXPECT_EQ(fallback.status, 0) << unusable;
        EXPECT_EQ(fallback.out, builtIn.out) << unusable;
        EXPECT_NE(fallback.err.find("stored set data is not usable"), std::string::npos) << fallback.err;
    }
}

// What a player checks of the compiled-in set: each part of an amount apart, augments of every
// tier, advice by role, a trait's champions and what a component builds into.
TEST(CliAnswers, ShowTheGamesNumbersAndRoles)
{
    const TempDir dir;
    const CliRun caitlyn = cli({"ability", "tft16_caitlyn"}, dir);
    ASSERT_EQ(caitlyn.status, 0) << caitlyn.err;
    std::vector<std::string> amounts;
    for (const Json& segment : Json::parse(caitlyn.out))
        if (segment["type"] == "damage") amounts.push_back(segment["text"]);
    EXPECT_EQ(amounts, (std::vector<std::string>{"475%/715%/1105%", "40/60/100"}));

    const CliRun prismatic = cli({"search", "--scope", "augments", "--tier", "prismatic", ""}, dir);
    ASSERT_EQ(prismatic.status, 0) << prismatic.err;
    const Json augments = Json::parse(prismatic.out)["augments"];
    EXPECT_GT(augments.size(), 0u);
    const Json set = Json::parse(cli({"data"}, dir).out);
    for (const Json& hit : augments) {
        for (const Json& augment : set["augments"]) {
            if (augment["id"] == hit["id"]) {
                EXPECT_EQ(augment["tier"], "prismatic") << hit["id"];
            }
        }
    }

    const CliRun origins = cli({"search", "--scope", "traits", "--trait-type", "origin", ""}, dir);
    ASSERT_EQ(origins.status, 0) << origins.err;
    std::set<std::string> listed, expected;
    const Json originHits = Json::parse(origins.out);
    for (const Json& hit : originHits["traits"]) listed.insert(hit["id"]);
    for (const Json& trait : set["traits"])
        if (trait["type"] == "origin") expected.insert(trait["id"]);
    EXPECT_EQ(listed.size(), 13u);
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(cli({"search", "--trait-type", "region", ""}, dir).status, 2);

    const Json briar = Json::parse(cli({"suggest-items", "tft16_briar"}, dir).out);
    const Json ahri = Json::parse(cli({"suggest-items", "tft16_ahri"}, dir).out);
    EXPECT_FALSE(briar.empty());
    EXPECT_NE(briar, ahri);

    const Json bruisers = Json::parse(cli({"trait-champions", "TFT16_Brawler"}, dir).out);
    ASSERT_FALSE(bruisers.empty());
    for (const Json& id : bruisers) {
        for (const Json& champion : set["champions"]) {
            if (champion["id"] == id) {
                EXPECT_NE(std::find(champion["traits"].begin(), champion["traits"].end(), "brawler"), champion["traits"].end()) << id;
            }
        }
    }

    const Json sword = Json::parse(cli({"builds-into", "tft_item_bfsword"}, dir).out);
    bool infinityEdge = false;
    for (const Json& entry : sword) infinityEdge = infinityEdge || (entry["item"] == "tft_item_infinityedge" && entry["with"] == "tft_item_sparringgloves");
    EXPECT_TRUE(infinityEdge) << sword.dump();
}

// craft, roll and xp print the palette's answers as JSON; a question they cannot answer is one line on
// standard error and status 2, never a number.
TEST(CliAnswers, CraftRollAndXpAnswerAsThePaletteDoes)
{
    const TempDir dir;
    const CliRun craft = cli({"craft", "bf", "bow", "spat", "pan"}, dir);
    ASSERT_EQ(craft.status, 0) << craft.err;
    const Json made = Json::parse(craft.out);
    EXPECT_EQ(made["components"].size(), 4u);
    EXPECT_EQ(made["best"].size(), 2u);
    EXPECT_EQ(made["leftOver"], Json::array());
    bool tacticiansCape = false;
    for (const Json& item : made["makes"]) tacticiansCape = tacticiansCape || item["id"] == "tft_item_tacticiansring";
    EXPECT_TRUE(tacticiansCape) << "Spatula and Frying Pan make the Tactician's Cape";

    const Json wanted = Json::parse(cli({"craft", "bf bow rod", "->", "ie"}, dir).out);
    ASSERT_EQ(wanted["wanted"].size(), 1u);
    EXPECT_EQ(wanted["wanted"][0]["id"], "tft_item_infinityedge");
    EXPECT_EQ(wanted["wanted"][0]["missing"][0]["id"], "tft_item_sparringgloves");

    const CliRun roll = cli({"roll", "4c", "l8", "3out", "50g"}, dir);
    ASSERT_EQ(roll.status, 0) << roll.err;
    const Json odds = Json::parse(roll.out);
    EXPECT_EQ(odds["shopOddsPercent"], 25);
    EXPECT_EQ(odds["unitLeft"], 9);
    EXPECT_EQ(odds["patch"], "16.1c");
    ASSERT_EQ(odds["chances"].size(), 3u);
    double previous = 100;
    for (const Json& chance : odds["chances"]) {
        EXPECT_GT(chance["percent"].get<double>(), 0);
        EXPECT_LE(chance["percent"].get<double>(), previous) << "more copies are never likelier";
        previous = chance["percent"].get<double>();
    }

    const Json levels = Json::parse(cli({"xp", "6", "8", "20xp"}, dir).out);
    EXPECT_EQ(levels["gold"], 72);
    EXPECT_EQ(levels["xpNeeded"], 72);

    struct Refusal {
        std::vector<std::string> arguments;
        const char* says;
    };
    for (const Refusal& r : {Refusal{{"roll", "6c", "l8", "50g"}, "Needs a cost 1–5"}, Refusal{{"roll", "4c", "l11", "50g"}, "Level 11 does not exist"},
                             Refusal{{"roll", "4c", "l10", "50g"}, "no level-10 shop odds"}, Refusal{{"xp", "9", "10"}, "no XP for level 10"},
                             Refusal{{"craft", "bf", "radiant infinity edge"}, "Radiant Infinity Edge has no recipe"},
                             Refusal{{"craft", "bf"}, "Needs two components or more"}, Refusal{{"roll"}, "needs"}}) {
        const CliRun refused = cli(r.arguments, dir);
        EXPECT_EQ(refused.status, 2) << r.says;
        EXPECT_EQ(refused.out, "") << r.says;
        EXPECT_NE(refused.err.find(r.says), std::string::npos) << refused.err;
    }
}

} // namespace

TEST(CliImport, ConvertsTheMirrorsFilesIntoADocumentForData)
{
    const TempDir dir;
    const fs::path game = dir / "en_us.json", planner = dir / "planner.json", broken = dir / "broken.json";
    std::ofstream(game) << R"({"items": [
        {"apiName": "TFT_Item_Feather", "name": "Light Feather", "desc": "Floats.", "effects": {"AS": 10.0}, "composition": [],
         "icon": "ASSETS/Items/Feather.tex", "tags": ["component"]}],
      "setData": [{"number": 16, "mutator": "TFTSet16", "name": "Set16",
        "champions": [{"apiName": "TFT16_Kite", "name": "Kite Flyer", "cost": 3, "traits": ["Wind"],
                       "tileIcon": "ASSETS/Characters/TFT16_Kite/HUD/Kite.tex", "stats": {"hp": 700.0}, "ability": {"name": "Gust"}}],
        "traits": [{"apiName": "TFT16_Wind", "name": "Wind", "desc": "Blows.", "icon": "ASSETS/UX/Wind.tex",
                    "effects": [{"minUnits": 2, "maxUnits": 25000, "style": 1, "variables": {}}]}],
        "augments": []}]})";
    std::ofstream(planner) << R"({"TFTSet16": [{"character_id": "TFT16_Kite", "team_planner_code": 77}]})";
    std::ofstream(broken) << R"({"setData": )";

    const std::string base = "http://127.0.0.1:9/mirror";
    setenv("QORVID_MIRROR_URL", base.c_str(), 1);
    const CliRun imported = cli({"import", game.string(), "--planner", planner.string(), "--patch", "16.5.1"}, dir);
    unsetenv("QORVID_MIRROR_URL");
    ASSERT_EQ(imported.status, 0) << imported.err;
    const Json document = Json::parse(imported.out);
    EXPECT_EQ(document["version"], "16.5.1");
    EXPECT_EQ(document["champions"][0]["id"], "tft16_kite");
    EXPECT_EQ(document["champions"][0]["teamPlannerCode"], 77);
    EXPECT_EQ(document["champions"][0]["imageUrl"], base + "/game/assets/characters/tft16_kite/hud/kite.png");

    const fs::path converted = dir / "converted.json";
    std::ofstream(converted) << imported.out;
    const CliRun data = cli({"data", "--data", converted.string()}, dir);
    ASSERT_EQ(data.status, 0) << data.err;
    EXPECT_EQ(Json::parse(data.out)["items"][0]["stats"], Json({{"as", 10}}));

    const CliRun notGame = cli({"import", broken.string()}, dir);
    EXPECT_EQ(notGame.status, 2);
    EXPECT_NE(notGame.err.find("is not valid JSON"), std::string::npos) << notGame.err;
    const CliRun noSet = cli({"import", planner.string()}, dir);
    EXPECT_EQ(noSet.status, 2);
    EXPECT_NE(noSet.err.find("not the game file"), std::string::npos) << noSet.err;
    const CliRun noFile = cli({"import"}, dir);
    EXPECT_EQ(noFile.status, 2);
}

// Another language's game file with the English one beside it, then searched as a player of that
// language types: the first row is what Enter opens.
TEST(CliImport, ConvertsAnotherLanguageWithTheEnglishNamesAndSearchesItByItsScript)
{
    const TempDir dir;
    const std::string locales = std::string(QORVID_SOURCE_DIR) + "/tests/data/locales/";
    struct Case {
        const char* locale;
        const char* query;
        const char* firstRow;
    };
    for (const Case& c : {Case{"ko_kr", "ㅇㄹ", "tft16_ahri"}, Case{"zh_cn", "jks", "tft16_jinx"},
                          Case{"zh_tw", "jiyinkesi", "tft16_jinx"}, Case{"ja_jp", "あり", "tft16_ahri"},
                          Case{"pt_br", "acao", "TFT16_Augment_QuickAction"}, Case{"vi_vn", "don danh", "TFT16_Augment_QuickAction"},
                          Case{"ko_kr", "infinity edge", "tft_item_infinityedge"}}) {
        const CliRun imported = cli({"import", locales + c.locale + ".json", "--english", locales + "en_us.json"}, dir);
        ASSERT_EQ(imported.status, 0) << imported.err;
        const Json document = Json::parse(imported.out);
        EXPECT_EQ(document["locale"], c.locale);
        const fs::path converted = dir / "converted.json";
        std::ofstream(converted) << imported.out;
        const CliRun rows = cli({"search", "--data", converted.string(), "--rows", c.query}, dir);
        ASSERT_EQ(rows.status, 0) << rows.err;
        const Json list = Json::parse(rows.out);
        ASSERT_FALSE(list.empty()) << c.locale << ' ' << c.query;
        EXPECT_EQ(list[0]["id"], c.firstRow) << c.locale << ' ' << c.query << ": " << rows.out;
    }
    const CliRun korean = cli({"import", locales + "ko_kr.json", "--english", locales + "en_us.json"}, dir);
    EXPECT_EQ(Json::parse(korean.out)["champions"][0]["englishName"], "Ahri");

    const CliRun unknown = cli({"import", locales + "ko_kr.json", "--locale", "vn_xx"}, dir);
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("unknown game language vn_xx"), std::string::npos) << unknown.err;
    const CliRun stale = cli({"import", locales + "vi_vn.json", "--locale", "vn_vn"}, dir);
    ASSERT_EQ(stale.status, 0) << stale.err;
    EXPECT_EQ(Json::parse(stale.out)["locale"], "vi_vn");
}
