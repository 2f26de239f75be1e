#include "data/record.h"
#include "data/record_relations.h"
#include "data/set_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using qorvid::data::Json;
namespace d = qorvid::data;

namespace {

const d::SetDataPtr& set()
{
    static const d::SetDataPtr data = d::makeSetData(Json::parse(R"json({
      "setNumber": 16, "setName": "Test",
      "champions": [
        {"id": "c5", "name": "Five", "cost": 5, "traits": ["brawler"]},
        {"id": "c1", "name": "One", "cost": 1, "traits": ["noxus", "brawler"]},
        {"id": "c2", "name": "Two", "cost": 2, "traits": ["noxus"]},
        {"id": "c1b", "name": "Other One", "cost": 1, "traits": ["tft16_brawler"]},
        {"id": "summon", "name": "A Summon", "cost": 11, "traits": ["brawler"]}
      ],
      "traits": [
        {"id": "TFT16_Brawler", "name": "Bruiser", "breakpoints": [2]},
        {"id": "TFT16_Noxus", "name": "Noxus", "breakpoints": [3]},
        {"id": "TFT16_Lonely", "name": "Lonely", "breakpoints": [1]}
      ],
      "items": [
        {"id": "sword", "name": "B.F. Sword", "recipe": []},
        {"id": "belt", "name": "Giant's Belt", "recipe": []},
        {"id": "edge", "name": "Infinity Edge", "recipe": ["sword", "glove"]},
        {"id": "radiantsteraks", "name": "Radiant Sterak's Gage", "recipe": ["belt", "sword"]},
        {"id": "deathblade", "name": "Deathblade", "recipe": ["sword", "sword"]},
        {"id": "warmog", "name": "Warmog's Armor", "recipe": ["belt", "belt"]}
      ]
    })json"));
    return data;
}

std::vector<std::string> idsOf(const std::vector<const Json*>& records)
{
    std::vector<std::string> ids;
    for (const Json* record : records) ids.emplace_back(d::recordId(*record));
    return ids;
}

TEST(ChampionsOfTrait, ListsTheCarriersCheapestFirst)
{
    const auto& traits = set()->traits();
    // Keys name a trait as the trait lookup reads them ("brawler", "tft16_brawler"); equal costs keep the set's order.
    EXPECT_EQ(idsOf(d::championsOfTrait(*traits[0].record, *set())), (std::vector<std::string>{"c1", "c1b", "c5"}));
    EXPECT_EQ(idsOf(d::championsOfTrait(*traits[1].record, *set())), (std::vector<std::string>{"c1", "c2"}));
    EXPECT_TRUE(d::championsOfTrait(*traits[2].record, *set()).empty());
    const qorvid::data::Json copy = *traits[0].record; // as a selected record arrives
    EXPECT_EQ(idsOf(d::championsOfTrait(copy, *set())), (std::vector<std::string>{"c1", "c1b", "c5"}));
}

TEST(BuildsInto, ListsEachItemWithItsPartnerComponent)
{
    const Json* sword = set()->itemById("sword");
    ASSERT_NE(sword, nullptr);
    std::vector<std::pair<std::string, std::string>> builds;
    for (const d::BuildsInto& entry : d::buildsInto(*sword, *set()))
        builds.emplace_back(d::recordId(*entry.item), entry.partner ? std::string(d::recordId(*entry.partner)) : "(none)");
    // The glove is not in the set; a recipe of two swords pairs the sword with itself.
    EXPECT_EQ(builds, (std::vector<std::pair<std::string, std::string>>{
                          {"edge", "(none)"}, {"radiantsteraks", "belt"}, {"deathblade", "sword"}}));
    EXPECT_TRUE(d::buildsInto(*set()->itemById("edge"), *set()).empty());
}

} // namespace
