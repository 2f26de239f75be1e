#include "data/record.h"
#include "data/record_kind.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using qorvid::data::Json;
namespace d = qorvid::data;

namespace {

struct KindCase {
    const char* what;
    const char* record;
    bool champion, item, comp, augment, trait, gameInfo, resource;
    // The kind each view's rule gives: the detail view, the actions, the stored favorite ("" for none).
    const char* detail;
    const char* action;
    const char* favorite;
};

std::string kindName(std::optional<d::RecordKind> kind)
{
    if (!kind) return "";
    switch (*kind) {
    case d::RecordKind::Champion: return "champion";
    case d::RecordKind::Item: return "item";
    case d::RecordKind::Augment: return "augment";
    case d::RecordKind::Trait: return "trait";
    case d::RecordKind::Comp: return "comp";
    case d::RecordKind::GameInfo: return "gameinfo";
    case d::RecordKind::Resource: return "resource";
    }
    return "?";
}

class RecordKind : public testing::TestWithParam<KindCase> {};

TEST_P(RecordKind, IsToldByTheKeysItCarries)
{
    const KindCase& c = GetParam();
    const Json record = Json::parse(c.record);
    EXPECT_EQ(d::isChampion(record), c.champion);
    EXPECT_EQ(d::isItem(record), c.item);
    EXPECT_EQ(d::isComp(record), c.comp);
    EXPECT_EQ(d::isAugment(record), c.augment);
    EXPECT_EQ(d::isTrait(record), c.trait);
    EXPECT_EQ(d::isGameInfoEntry(record), c.gameInfo);
    EXPECT_EQ(d::isResourceLink(record), c.resource);
    EXPECT_EQ(kindName(d::detailKindOf(record)), c.detail);
    EXPECT_EQ(kindName(d::actionKindOf(record)), c.action);
    EXPECT_EQ(kindName(d::favoriteKindOf(record)), c.favorite);
}

constexpr bool o = false;
constexpr bool X = true;

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordKind,
    testing::Values(
        //       what, record,                                            champ item comp aug trait info res  detail, action, favorite
        KindCase{"champion", R"({"id":"tft16_briar","cost":1,"traits":[]})", X, o, o, o, o, o, o, "champion", "champion", "champion"},
        KindCase{"champion that also has a recipe", R"({"cost":1,"recipe":[]})", X, o, o, o, o, o, o, "champion", "champion", "champion"},
        KindCase{"item with empty recipe", R"({"id":"tft_item_x","recipe":[]})", o, X, o, o, o, o, o, "item", "item", "item"},
        KindCase{"comp by team code", R"({"id":"c","teamCode":"02TFTSet16"})", o, o, X, o, o, o, o, "comp", "comp", "comp"},
        KindCase{"comp by link only", R"({"id":"c","link":"https://x"})", o, o, X, o, o, o, o, "comp", "", "comp"},
        KindCase{"tier and link only is not a comp", R"({"id":"c","tier":"S","link":"https://x"})", o, o, o, o, o, o, o, "comp", "augment", "augment"},
        KindCase{"augment with a team code is a comp", R"({"tier":"silver","teamCode":"02TFTSet16"})", o, o, X, o, o, o, o, "comp", "augment", "comp"},
        KindCase{"tier with carries is a comp", R"({"tier":"S","carries":[]})", o, o, X, o, o, o, o, "comp", "comp", "augment"},
        KindCase{"augment", R"({"id":"TFT16_Augment_X","tier":"silver"})", o, o, o, X, o, o, o, "augment", "augment", "augment"},
        KindCase{"trait", R"({"id":"TFT16_Brawler","breakpoints":[2,4]})", o, o, o, o, X, o, o, "trait", "trait", "trait"},
        KindCase{"trait keys next to a tier", R"({"breakpoints":[2],"tier":"gold"})", o, o, o, X, o, o, o, "augment", "augment", "augment"},
        KindCase{"game info", R"({"id":"shop-odds","category":"odds","keywords":[]})", o, o, o, o, o, X, o, "gameinfo", "gameinfo", "gameinfo"},
        KindCase{"game info with an address and data", R"({"url":"https://x","icon":"Zap","category":"c","keywords":[],"data":{}})",
                 o, o, o, o, o, X, o, "gameinfo", "gameinfo", "gameinfo"},
        KindCase{"resource link", R"({"id":"r","url":"https://x","icon":"Zap","category":"Tools"})", o, o, o, o, o, o, X, "", "resource", "resource"},
        KindCase{"resource link with keywords", R"({"url":"https://x","icon":"Zap","category":"c","keywords":[]})",
                 o, o, o, o, o, X, X, "gameinfo", "resource", "resource"},
        KindCase{"keywords alone", R"({"id":"k","keywords":[]})", o, o, o, o, o, o, o, "", "gameinfo", "gameinfo"},
        KindCase{"unknown object", R"({"id":"x"})", o, o, o, o, o, o, o, "", "", "comp"},
        KindCase{"not an object", R"([1,2])", o, o, o, o, o, o, o, "", "", "comp"}),
    [](const testing::TestParamInfo<KindCase>& info) {
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST(RecordFields, ReadMissingAndMistypedMembersAsEmpty)
{
    const Json record = Json::parse(R"({"id": 5, "name": "Ahri", "cost": "3", "traits": {}})");
    EXPECT_EQ(d::recordId(record), "");
    EXPECT_EQ(d::recordName(record), "Ahri");
    EXPECT_FALSE(d::numberField(record, "cost"));
    EXPECT_EQ(d::listField(record, "traits"), nullptr);
    EXPECT_EQ(d::stringField(Json("text"), "id"), "");
}

} // namespace
