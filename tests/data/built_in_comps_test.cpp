#include "data/build_settings.h"
#include "data/built_in_comps.h"
#include "data/record.h"
#include "data/record_kind.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using qorvid::data::Json;
namespace d = qorvid::data;

namespace {

std::vector<std::string> idsOf(const Json& comps)
{
    std::vector<std::string> ids;
    for (const Json& comp : comps) ids.emplace_back(d::recordId(comp));
    return ids;
}

const std::vector<std::string> builtInIds = {
    "shurima-azir",     "bilgewater-mf-lucian-senna", "warden-draven",      "arcanist-diana", "demacia-vayne-garen",
    "shadow-isles-kalista", "yordle-veigar",          "piltover-seraphine", "arcanist-swain", "bruiser-bard-sion",
    "arcanist-annie",   "freljord-lissandra",         "ionia-yunara",       "bilgewater-max-cap", "yordle-fast-9",
    "arcanist-flex",    "unlock-the-brock",           "arcanist-shurima",   "shurima-diana",
};

TEST(BuiltInComps, AreTheNineteenCompsInOrderAsCompRecords)
{
    const Json& comps = d::builtInComps();
    EXPECT_EQ(idsOf(comps), builtInIds);
    for (const Json& comp : comps) {
        EXPECT_TRUE(d::isComp(comp)) << comp["id"];
        EXPECT_EQ(comp["champions"], Json::array()) << comp["id"];
        for (const char* absent : {"tier", "carries", "core", "positioning", "description"})
            EXPECT_FALSE(comp.contains(absent)) << comp["id"] << " has " << absent;
        const std::string code(d::stringField(comp, "teamCode"));
        EXPECT_EQ(code.size(), 2 + 30 + 8) << comp["id"];
        EXPECT_TRUE(code.starts_with("02") && code.ends_with("TFTSet16")) << code;
    }
    EXPECT_EQ(comps[0]["name"], "Shurima Azir");
    EXPECT_EQ(comps[0]["teamCode"], "0235901c35d35634c02534334b000000TFTSet16");
    EXPECT_EQ(comps[1]["name"], "Bilgewater Miss Fortune Lucian & Senna");
}

TEST(BuiltInComps, LinkToTheStatsSiteOrTheGuideSiteOfTheBuild)
{
    const Json& comps = d::builtInComps();
    EXPECT_EQ(comps[0]["link"], std::string(d::build::statsSiteUrl) + "/comps#TFT16_Shurima-TFT16_Azir-TFT16_Renekton");
    EXPECT_EQ(comps[12]["link"], std::string(d::build::statsSiteUrl) + "/comps#TFT16_Ionia-TFT16_Yunara");
    EXPECT_EQ(comps[13]["link"], std::string(d::build::guideSiteUrl) + "/tierlist/comps/set-16-bilgewater-max-cap");
    EXPECT_EQ(comps[15]["link"], std::string(d::build::guideSiteUrl) + "/tierlist/comps/set-16-arcanists");
}

TEST(BuiltInComps, PlaceUnitsOnlyInTheTwoArcanistBoards)
{
    const Json& comps = d::builtInComps();
    const Json annie = Json::parse(R"({"championId": "tft16_annie", "row": 0, "col": 0,
        "items": ["tft_item_bluebuff", "tft_item_statikkshiv", "tft_item_adaptivehelm"]})");
    const Json tibbers = Json::parse(R"({"championId": "tft16_annietibbers", "row": 0, "col": 1,
        "items": ["tft_item_warmogsarmor", "tft_item_gargoylestoneplate", "tft_item_bramblevest"]})");
    const Json azir = Json::parse(R"({"championId": "tft16_azir", "row": 0, "col": 2,
        "items": ["tft_item_guinsoosrageblade", "tft_item_jeweledgauntlet", "tft_item_powergauntlet"]})");
    const Json renekton = Json::parse(R"({"championId": "tft16_renekton", "row": 0, "col": 3,
        "items": ["tft_item_titansresolve", "tft_item_bloodthirster", "tft_item_steraksgage"]})");
    for (std::size_t i = 0; i < comps.size(); ++i) {
        if (i == 15) {
            EXPECT_EQ(comps[i]["positions"], Json::array({annie, tibbers}));
        } else if (i == 17) {
            EXPECT_EQ(comps[i]["positions"], Json::array({annie, tibbers, azir, renekton}));
        } else {
            EXPECT_FALSE(comps[i].contains("positions")) << comps[i]["id"];
        }
    }
}

TEST(MergeBuiltInComps, AppendsTheBuiltInCompsAfterTheDocumentsOwn)
{
    const Json own = Json::parse(R"({"id": "custom-1", "name": "Mine", "teamCode": "02001TFTSet16"})");
    const Json ownDraven = Json::parse(R"({"id": "warden-draven", "name": "My Draven", "teamCode": "02TFTSet16"})");
    const struct {
        const char* what;
        Json document;
        std::vector<std::string> expectedIds;
    } cases[] = {
        {"absent comps list", Json::parse(R"({"setNumber": 16})"), builtInIds},
        {"empty comps list", Json::parse(R"({"comps": []})"), builtInIds},
        {"a comps value that is not a list counts as empty", Json::parse(R"({"comps": null})"), builtInIds},
        {"own comps first", Json{{"comps", Json::array({own})}},
         [] {
             std::vector<std::string> ids{"custom-1"};
             ids.insert(ids.end(), builtInIds.begin(), builtInIds.end());
             return ids;
         }()},
        {"own comp wins on an equal id", Json{{"comps", Json::array({ownDraven, own})}},
         [] {
             std::vector<std::string> ids{"warden-draven", "custom-1"};
             for (const std::string& id : builtInIds)
                 if (id != "warden-draven") ids.push_back(id);
             return ids;
         }()},
    };
    for (const auto& c : cases) {
        const Json merged = d::mergeBuiltInComps(c.document);
        EXPECT_EQ(idsOf(merged["comps"]), c.expectedIds) << c.what;
    }

    const Json merged = d::mergeBuiltInComps(Json{{"comps", Json::array({ownDraven})}});
    EXPECT_EQ(merged["comps"][0], ownDraven) << "the document's own version is kept";
    EXPECT_EQ(merged["comps"].size(), 19u);
}

TEST(MergeBuiltInComps, KeepsTheOtherFieldsAndTheirOrder)
{
    const Json document = Json::parse(R"({"setNumber": 16, "comps": [], "gameInfo": [], "extra": {"a": 1}})");
    const Json merged = d::mergeBuiltInComps(document);
    EXPECT_EQ(merged["comps"], d::builtInComps());
    Json withoutComps = merged;
    withoutComps["comps"] = Json::array();
    EXPECT_EQ(withoutComps.dump(), document.dump());

    const Json appended = d::mergeBuiltInComps(Json::parse(R"({"setNumber": 16, "gameInfo": []})"));
    EXPECT_EQ(appended.items().begin().key(), "setNumber");
    EXPECT_EQ(std::prev(appended.end()).key(), "comps") << "an absent list is added at the end";
}

TEST(MergeBuiltInComps, ReturnsValuesThatAreNotDocumentsAsTheyAre)
{
    for (const char* value : {"null", "[]", "\"text\"", "3"})
        EXPECT_EQ(d::mergeBuiltInComps(Json::parse(value)), Json::parse(value)) << value;
}

} // namespace
