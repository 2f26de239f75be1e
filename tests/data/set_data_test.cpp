#include "data/record.h"
#include "data/set_data.h"

#include <gtest/gtest.h>

using qorvid::data::Json;
namespace d = qorvid::data;

namespace {

const char* smallSet = R"({
  "setNumber": 16, "setName": "Lores & Legends", "version": "15.24.1",
  "futureField": {"kept": [1, 2, 3]},
  "champions": [
    {"id": "tft16_briar", "name": "Briar", "cost": 1, "traits": ["noxus", "brawler", "nosuchtrait"], "extra": true},
    {"id": "tft16_yorick", "name": "Yorick ", "cost": 4, "traits": []}
  ],
  "items": [{"id": "tft_item_infinityedge", "name": "Infinity Edge", "recipe": []}],
  "traits": [
    {"id": "TFT16_Noxus", "name": "Noxus", "breakpoints": [3]},
    {"id": "TFT16_Brawler", "name": "Bruiser", "breakpoints": [2, 4, 6]},
    {"id": "nosuchtrait_x", "name": "Other", "breakpoints": [1]}
  ]
})";

TEST(SetData, MissingListsReadAsEmptyAndUnknownKeysTravelThrough)
{
    const d::SetDataPtr set = d::makeSetData(Json::parse(smallSet));
    EXPECT_EQ(set->champions().size(), 2u);
    EXPECT_TRUE(set->augments().empty());
    EXPECT_TRUE(set->comps().empty());
    EXPECT_TRUE(set->gameInfo().empty());
    EXPECT_EQ(set->setNumber(), 16);
    EXPECT_EQ(set->document().dump(), Json::parse(smallSet).dump()) << "the document is kept as given, key order too";
    EXPECT_TRUE(set->champions()[0].record->at("extra").get<bool>());
}

TEST(SetData, ResolvesTraitKeysToTheirTraits)
{
    const d::SetDataPtr set = d::makeSetData(Json::parse(smallSet));
    ASSERT_NE(set->traitOfKey("brawler"), nullptr);
    EXPECT_EQ(d::recordName(*set->traitOfKey("brawler")), "Bruiser");
    EXPECT_EQ(set->traitDisplayName("Noxus"), "Noxus");
    EXPECT_EQ(set->traitDisplayName("shadowisles"), "Shadowisles") << "a key without a trait shows capitalised";
    EXPECT_EQ(set->traitDisplayName("NOSUCHTRAIT_X"), "Other") << "the key itself matches, ignoring case";
}

TEST(SetData, FindsChampionsAndItemsByExactId)
{
    const d::SetDataPtr set = d::makeSetData(Json::parse(smallSet));
    ASSERT_NE(set->championById("tft16_yorick"), nullptr);
    EXPECT_EQ(d::recordName(*set->championById("tft16_yorick")), "Yorick ");
    EXPECT_EQ(set->championById("TFT16_Yorick"), nullptr);
    EXPECT_NE(set->itemById("tft_item_infinityedge"), nullptr);
    EXPECT_EQ(set->itemById("tft_item_infinity"), nullptr);
}

TEST(SetData, ViewsHoldSearchTextsBesideTheirRecords)
{
    const d::SetDataPtr set = d::makeSetData(Json::parse(smallSet));
    const d::RecordView& yorick = set->champions()[1];
    EXPECT_EQ(yorick.name, "Yorick ");
    EXPECT_EQ(yorick.lowerName.text, "yorick ");
    EXPECT_EQ(yorick.record, &set->document()["champions"][1]);
}

} // namespace
