#include "data/prettify_name.h"

#include <gtest/gtest.h>

namespace d = qorvid::data;

TEST(PrettifyName, MakesDisplayNamesFromGameIdentifiers)
{
    const struct {
        const char* identifier;
        const char* expected;
    } cases[] = {
        {"TFT5_Item_DragonsClawRadiant", "Dragons Claw Radiant"},
        {"TFT16_Augment_RumbleCarry", "Augment Rumble Carry"},
        {"tft_item_infinityedge", "Tft Item Infinityedge"},
        {"TFT_Item_Spatula", "Spatula"},
        {"TFT16_Teamup_LucianVayne", "Teamup Lucian Vayne"},
        {"augment_BlueBattery", "Blue Battery"},
        {"TFT16_augment_Foo", "Foo"},
        {"Augment_Foo", "Augment Foo"},
        {"TFT5Item_Foo", "Tft5item Foo"},
        {"tft16_item_ionia", "Tft16 Item Ionia"},
        {"TFT16_Item_BFSword", "Bfsword"},
        {"TFT16_Item__Two", " Two"},
        {"two__blanks", "Two  Blanks"},
        {"ALLCAPS", "Allcaps"},
        {"", ""},
        {"TFT16_", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(d::prettifyName(c.identifier), c.expected) << c.identifier;
}
