#include "data/champion_lookup.h"
#include "data/record.h"
#include "data/team_code.h"
#include "data/team_planner_codes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using qorvid::data::Json;
namespace d = qorvid::data;

namespace {

// Champions with the game's team-planner codes, in an order where the name lookup must find the right
// record for short names; "Nunu" carries no code and is not a compiled-in champion.
const Json championList = Json::parse(R"([
  {"id": "tft16_briar", "name": "Briar", "cost": 1, "teamPlannerCode": 815},
  {"id": "tft16_vi", "name": "Vi", "cost": 2, "teamPlannerCode": 843},
  {"id": "tft16_viego", "name": "Viego", "cost": 5, "teamPlannerCode": 36},
  {"id": "tft16_azir", "name": "Azir", "cost": 4, "teamPlannerCode": 857},
  {"id": "tft16_renekton", "name": "Renekton ", "cost": 4, "teamPlannerCode": 28},
  {"id": "tft16_shyvana", "name": "Shyvana", "cost": 4, "teamPlannerCode": 861},
  {"id": "tft16_annie", "name": "Annie", "cost": 4, "teamPlannerCode": 854},
  {"id": "tft16_annietibbers", "name": "Tibbers", "cost": 11},
  {"id": "tft16_seraphine", "name": "Seraphine", "cost": 4, "teamPlannerCode": 844},
  {"id": "tft16_swain", "name": "Swain", "cost": 3, "teamPlannerCode": 37},
  {"id": "tft16_neeko", "name": "Neeko", "cost": 3, "teamPlannerCode": 835},
  {"id": "tft16_aphelios", "name": "Aphelios", "cost": 2, "teamPlannerCode": 821},
  {"id": "tft16_kobuko", "name": "Kobuko & Yuumi", "cost": 5, "teamPlannerCode": 53},
  {"id": "tft16_lucian", "name": "Lucian", "cost": 2, "teamPlannerCode": 52},
  {"id": "tft16_nunu", "name": "NunuWillump", "cost": 3}
])");

const d::RecordViews& champions()
{
    static const d::RecordViews views = d::viewsOf(&championList);
    return views;
}

d::DecodedUnit unit(const char* id, const char* name, int position)
{
    return {.championId = id, .championName = name, .position = position, .row = position / 7, .col = position % 7};
}

std::vector<std::string> idsOf(const d::DecodedTeam& team)
{
    std::vector<std::string> ids;
    for (const d::DecodedUnit& u : team.units) ids.push_back(u.championId);
    return ids;
}

TEST(DecodeTeamCode, DecodesTheWorkedExample)
{
    const d::DecodedTeam team = d::decodeTeamCode("0235901c35d35634c02534334b000000TFTSet16", champions());
    const d::DecodedTeam expected{
        .units = {unit("tft16_azir", "Azir", 0), unit("tft16_renekton", "Renekton", 1), unit("tft16_shyvana", "Shyvana", 2),
                  unit("tft16_annie", "Annie", 3), unit("tft16_seraphine", "Seraphine", 4), unit("tft16_swain", "Swain", 5),
                  unit("tft16_neeko", "Neeko", 6), unit("tft16_vi", "Vi", 7)},
        .setId = "TFTSet16",
        .raw = "0235901c35d35634c02534334b000000",
    };
    EXPECT_EQ(team, expected);
    for (const d::DecodedUnit& u : team.units) EXPECT_EQ(u.stars, 1);
}

TEST(DecodeTeamCode, HandlesTheCodecEdgeCases)
{
    const std::string azirThenNineEmptySlotsAndADigit = "02359" + std::string(27, '0') + "f";
    std::string elevenAzirs = "02";
    for (int i = 0; i < 11; ++i) elevenAzirs += "359";
    const struct {
        const char* what;
        std::string code;
        std::vector<std::string> ids;
        const char* setId;
        const char* raw;
    } cases[] = {
        {"fewer than three digits after 02", "0235TFTSet16", {}, "TFTSet16", "0235"},
        {"only the prefix", "02TFTSet16", {}, "TFTSet16", "02"},
        {"31 digits: the last digit is ignored", azirThenNineEmptySlotsAndADigit + "TFTSet16", {"tft16_azir"}, "TFTSet16",
         azirThenNineEmptySlotsAndADigit.c_str()},
        {"no 02 prefix: decoded from the first digit", "35901cTFTSet16", {"tft16_azir", "tft16_renekton"}, "TFTSet16", "35901c"},
        {"upper-case digits", "0235901C35DTFTSet16", {"tft16_azir", "tft16_renekton", "tft16_shyvana"}, "TFTSet16", "0235901c35d"},
        {"no suffix", "0235901c", {"tft16_azir", "tft16_renekton"}, "TFTSet16", "0235901c"},
        {"a set-15 suffix is kept and decoded against the same champions", "0235901cTFTSet15", {"tft16_azir", "tft16_renekton"},
         "TFTSet15", "0235901c"},
        {"TFTSet without digits is no suffix", "02359TFTSet", {"tft16_azir"}, "TFTSet16", "02359tftset"},
        {"the suffix is case-sensitive", "02359tftset16", {"tft16_azir"}, "TFTSet16", "02359tftset16"},
        {"empty slots and codes no champion has are left out", "02000fff0a3359000", {"tft16_azir"}, "TFTSet16",
         "02000fff0a3359000"},
        // Read as 5 bits of position and 7 of index, the first and third slots would name Aphelios and Gangplank.
        {"the full 12 bits tell apart codes alike in their low 7 bits", "02035335024025034",
         {"tft16_kobuko", "tft16_aphelios", "tft16_viego", "tft16_swain", "tft16_lucian"}, "TFTSet16", "02035335024025034"},
        {"the same champion twice", "0233533535", {"tft16_aphelios", "tft16_aphelios"}, "TFTSet16", "0233533535"},
        {"decoding stops at a character that is not a hexadecimal digit", "02359zz01cTFTSet16", {"tft16_azir"}, "TFTSet16",
         "02359zz01c"},
        {"the input is not trimmed", " 02359TFTSet16", {}, "TFTSet16", " 02359"},
        {"empty code", "", {}, "TFTSet16", ""},
        {"slots beyond the tenth are not decoded", elevenAzirs + "TFTSet16", std::vector<std::string>(10, "tft16_azir"), "TFTSet16",
         elevenAzirs.c_str()},
    };
    for (const auto& c : cases) {
        const d::DecodedTeam team = d::decodeTeamCode(c.code, champions());
        EXPECT_EQ(idsOf(team), c.ids) << c.what;
        EXPECT_EQ(team.setId, c.setId) << c.what;
        EXPECT_EQ(team.raw, c.raw) << c.what;
    }
}

TEST(DecodeTeamCode, PlacesUnitsByTheirSlotNumber)
{
    // Aphelios in the first and third slots, Azir in the tenth, empty and unknown slots between.
    const d::DecodedTeam team = d::decodeTeamCode("02335000335fff000000000000000359TFTSet16", champions());
    const std::vector<d::DecodedUnit> expected{unit("tft16_aphelios", "Aphelios", 0), unit("tft16_aphelios", "Aphelios", 2),
                                               unit("tft16_azir", "Azir", 9)};
    EXPECT_EQ(team.units, expected);
    EXPECT_EQ(team.units[2].row, 1);
    EXPECT_EQ(team.units[2].col, 2);
}

TEST(DecodeTeamCode, ReadsChampionsWithoutCodesByTheCompiledInCodesOfTheirIds)
{
    // A document stored before champions carried codes; its own names and order are kept.
    const Json list = Json::parse(R"([
      {"id": "tft16_diana", "name": "Diana", "cost": 3},
      {"id": "tft16_twistedfate", "name": "Twisted Fate", "cost": 2},
      {"id": "tft16_azir", "name": "Azir of Old", "cost": 4},
      {"id": "tft16_vi", "name": "Vi", "cost": 2, "teamPlannerCode": 1},
      {"id": "someone_else", "name": "Someone", "cost": 1}
    ])");
    const d::RecordViews views = d::viewsOf(&list);
    const d::DecodedTeam team = d::decodeTeamCode("0202332335934b001TFTSet16", views);
    EXPECT_EQ(idsOf(team), (std::vector<std::string>{"tft16_diana", "tft16_twistedfate", "tft16_azir", "tft16_vi"}))
        << "Vi's own code 1 wins over the compiled-in 843";
    EXPECT_EQ(team.units[2].championName, "Azir of Old");
    EXPECT_EQ(d::teamPlannerCodeOf(list[4]), std::nullopt);
    EXPECT_EQ(d::compiledInTeamPlannerCode("tft16_diana"), 35);
    EXPECT_EQ(d::compiledInTeamPlannerCode("tft16_annietibbers"), std::nullopt) << "a summon has no code";
}

TEST(DecodeTeamCode, TheFirstChampionOfACodeWins)
{
    const Json list = Json::parse(R"([{"id": "first", "name": "First", "teamPlannerCode": 857},
                                      {"id": "tft16_azir", "name": "Azir", "teamPlannerCode": 857}])");
    const d::RecordViews views = d::viewsOf(&list);
    EXPECT_EQ(idsOf(d::decodeTeamCode("02359TFTSet16", views)), (std::vector<std::string>{"first"}));
    EXPECT_TRUE(d::decodeTeamCode("0235901cTFTSet16", {}).units.empty()) << "no champions, no units";
}

TEST(FindChampionByName, TakesTheFirstChampionAnyRuleAccepts)
{
    const struct {
        const char* name;
        const char* expectedId; // nullptr: no match
    } cases[] = {
        {"Azir", "tft16_azir"},                     // equal
        {"  aZIR\t", "tft16_azir"},                  // equal, trimmed and lower-cased
        {"Renekton", "tft16_renekton"},             // the champion's trailing blank is trimmed too
        {"Vi", "tft16_vi"},                         // equal; Vi comes before Viego
        {"Viego", "tft16_vi"},                      // the target begins with the key's first word "vi"
        {"Swainish", "tft16_swain"},                // the target begins with the key's first word "swain"
        {"Lucian & Senna", "tft16_lucian"},         // the key begins with the target's first word "lucian"
        {"Tibbers the Bear", "tft16_annietibbers"}, // the key begins with the target's first word "tibbers"
        {"Nunu&Willump", "tft16_nunu"},             // equal once "&" is removed
        {"Nunu\t& Willump", "tft16_nunu"},          // equal once whitespace and "&" are removed
        {"Xin Zhao", nullptr},
        {"Zed", nullptr},
    };
    for (const auto& c : cases) {
        const d::RecordView* found = d::findChampionByName(champions(), c.name);
        if (!c.expectedId) {
            EXPECT_EQ(found, nullptr) << c.name;
        } else {
            ASSERT_NE(found, nullptr) << c.name;
            EXPECT_EQ(d::recordId(*found->record), c.expectedId) << c.name;
        }
    }
}

TEST(FindChampionByName, OrderDecidesBetweenShortAndLongNames)
{
    const Json list = Json::parse(R"([{"id": "tft16_viego", "name": "Viego"}, {"id": "tft16_vi", "name": "Vi"},
                                      {"id": "ann", "name": "Ann"}, {"id": "tft16_annie", "name": "Annie"}])");
    const d::RecordViews views = d::viewsOf(&list);
    EXPECT_EQ(d::recordId(*d::findChampionByName(views, "Vi")->record), "tft16_viego");
    EXPECT_EQ(d::recordId(*d::findChampionByName(views, "Annie")->record), "ann") << "the target begins with the key \"ann\"";
    EXPECT_EQ(d::findChampionByName({}, "Vi"), nullptr);
}

TEST(IsTeamCode, AcceptsHexDigitsFollowedByASetSuffixOnly)
{
    const std::string tenSlots = "02" + std::string(30, 'a');
    std::string pasted = "02";
    for (int i = 0; i < 10900; ++i) pasted += "359";
    const struct {
        std::string text;
        bool expected;
    } cases[] = {
        {tenSlots + "TFTSet16", true},
        {tenSlots + "TFTSet999", true},
        {tenSlots + "aTFTSet16", false},  // an eleventh slot begun
        {tenSlots + "TFTSet1000", false}, // a four-digit set number
        {pasted + "TFTSet16", false},
        {"0TFTSet" + std::string(5000, '1'), false},
        {"0235901c35d35634c02534334b000000TFTSet16", true},
        {"0235901C35D35634C02534334B000000TFTSet16", true},
        {"  0235901c35d35634c02534334b000000TFTSet16 \n", true},
        {"\n\t02TFTSet16\r\n", true},
        {"0TFTSet1", true},
        {"abcdefABCDEF0123456789TFTSet15", true},
        {"0235901c35d35634c02534334b000000TFTSet", false},
        {"TFTSet16", false},
        {"02g5TFTSet16", false},
        {"0235 901cTFTSet16", false},
        {"0235901ctftset16", false},
        {"0235901cTFTSET16", false},
        {"0235901cTFTSet16x", false},
        {"0235901cTFTSet1 6", false},
        {"0235901c", false},
        {"", false},
        {"   ", false},
        {"ahri", false},
    };
    for (const auto& c : cases) EXPECT_EQ(d::isTeamCode(c.text), c.expected) << '"' << c.text.substr(0, 60) << '"';
}

} // namespace
