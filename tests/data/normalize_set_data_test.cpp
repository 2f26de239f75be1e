#include "data/normalize_set_data.h"

#include <gtest/gtest.h>

using qorvid::data::Json;
namespace d = qorvid::data;

namespace {

const char* fileFormSet = R"({
  "setNumber": 16, "setName": "Lores & Legends", "mechanics": [], "futureField": {"kept": true},
  "champions": [
    {"id": "tft16_anivia", "name": "Anivia", "cost": 2, "abilityVariables": [
      {"name": "Damage", "value": [0, 325, 455, 650, 0, 0, 0]},
      {"name": "", "value": [1, 2, 3]},
      {"name": "Chill", "value": null},
      {"value": [4, 5, 6]},
      {"name": "Damage", "value": [0, 1, 2, 3, 0, 0, 0]},
      {"name": "Stun", "value": [0, 1.5, 1.75, 2, 0, 0, 0]},
      {"name": "NoValue"},
      "not an entry",
      {"name": 7, "value": [1]}
    ]},
    {"id": "tft16_briar", "name": "Briar", "cost": 1, "abilityVariables": {"Heal": [0, 1, 2, 3]}},
    {"id": "tft16_nolist", "name": "No List", "cost": 1},
    "not a champion"
  ],
  "items": [
    {"id": "tft_item_infinityedge", "recipe": [], "description": "+15 AD",
     "stats": {"AD": 0.3499999940395355, "CritChance": 35}, "effects": {"AD": 0.3499999940395355, "CritChance": 35}},
    {"id": "text", "recipe": [], "description": "+99 AP", "stats": "+15 AD and 20% Attack Speed"},
    {"id": "empty text", "recipe": [], "description": "+30 armor", "stats": ""},
    {"id": "unknown raw", "recipe": [], "description": "+25 health", "stats": {"Foo": 1}},
    {"id": "no description", "recipe": [], "stats": {"Foo": 1}},
    {"id": "null stats", "recipe": [], "description": "+30 armor", "stats": null},
    {"id": "no stats", "recipe": [], "description": "+30 armor"},
    {"id": "list stats", "recipe": [], "stats": [1, 2]},
    {"id": "number stats", "recipe": [], "stats": 12},
    42
  ]
})";

const Json& itemNamed(const Json& document, const char* id)
{
    for (const Json& item : document["items"])
        if (item.is_object() && item.value("id", "") == id) return item;
    throw std::runtime_error(std::string("no item ") + id);
}

TEST(NormalizeSetData, ReplacesItemStatsByTheirItemStats)
{
    const auto result = d::normalizeSetData(Json::parse(fileFormSet));
    ASSERT_TRUE(result.ok()) << result.error();
    const Json& document = result.value();
    const struct {
        const char* id;
        const char* stats;
    } cases[] = {
        {"tft_item_infinityedge", R"({"ad": 35, "crit": 35})"},
        {"text", R"({"ad": 15, "as": 20})"},
        {"empty text", R"({"armor": 30})"},
        {"unknown raw", R"({"hp": 25})"},
        {"no description", "{}"},
        {"null stats", "null"},
        {"list stats", "[1, 2]"},
        {"number stats", "12"},
    };
    for (const auto& c : cases) EXPECT_EQ(itemNamed(document, c.id)["stats"], Json::parse(c.stats)) << c.id;
    EXPECT_FALSE(itemNamed(document, "no stats").contains("stats"));
    EXPECT_EQ(itemNamed(document, "tft_item_infinityedge")["effects"],
              Json::parse(R"({"AD": 0.3499999940395355, "CritChance": 35})"))
        << "effects keep serving the description";
    EXPECT_EQ(document["items"].back(), 42);
}

TEST(NormalizeSetData, TakesANormalisedDocumentOverUnchanged)
{
    const auto once = d::normalizeSetData(Json::parse(fileFormSet));
    ASSERT_TRUE(once.ok()) << once.error();
    const auto twice = d::normalizeSetData(once.value());
    ASSERT_TRUE(twice.ok()) << twice.error();
    EXPECT_EQ(twice.value(), once.value()) << "no item loses the stats its raw variables gave";

    // Only whole numbers under stat keys are ItemStats; anything else is read as raw variables.
    const struct {
        const char* stats;
        const char* expected;
    } cases[] = {
        {R"({"ad": 35, "crit": 35})", R"({"ad": 35, "crit": 35})"},
        {R"({"manaRegen": 1, "damageAmp": -5})", R"({"manaRegen": 1, "damageAmp": -5})"},
        {R"({"ad": 0.35})", R"({"hp": 25})"},
        {R"({"ad": 35, "Foo": 1})", R"({"hp": 25})"},
        {R"({"AD": 0.35})", R"({"ad": 35})"},
        {"{}", R"({"hp": 25})"},
    };
    for (const auto& c : cases) {
        Json document = Json::parse(R"({"champions": [], "items": [{"id": "x", "recipe": [], "description": "+25 health"}]})");
        document["items"][0]["stats"] = Json::parse(c.stats);
        const auto result = d::normalizeSetData(document);
        ASSERT_TRUE(result.ok()) << result.error();
        EXPECT_EQ(result.value()["items"][0]["stats"], Json::parse(c.expected)) << c.stats;
    }
}

TEST(NormalizeSetData, TurnsAbilityVariableListsIntoMaps)
{
    const auto result = d::normalizeSetData(Json::parse(fileFormSet));
    ASSERT_TRUE(result.ok()) << result.error();
    const Json& champions = result.value()["champions"];
    EXPECT_EQ(champions[0]["abilityVariables"].dump(),
              Json::parse(R"({"Damage": [0, 1, 2, 3, 0, 0, 0], "Stun": [0, 1.5, 1.75, 2, 0, 0, 0]})").dump())
        << "named, non-null entries only; a later entry replaces an earlier one in place";
    EXPECT_EQ(champions[1]["abilityVariables"], Json::parse(R"({"Heal": [0, 1, 2, 3]})")) << "a map is taken over";
    EXPECT_FALSE(champions[2].contains("abilityVariables"));
    EXPECT_EQ(champions[3], "not a champion");
}

TEST(NormalizeSetData, TakesEveryOtherFieldOverInOrderAndNeverChangesItsInput)
{
    const Json input = Json::parse(fileFormSet);
    const Json before = input;
    const auto result = d::normalizeSetData(input);
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(input.dump(), before.dump());
    Json expectedShape = before;
    expectedShape["items"] = result.value()["items"];
    expectedShape["champions"] = result.value()["champions"];
    EXPECT_EQ(result.value().dump(), expectedShape.dump());
}

TEST(NormalizeSetData, RefusesDocumentsWithoutItemAndChampionLists)
{
    const struct {
        const char* document;
        const char* message;
    } cases[] = {
        {R"({"champions": []})", R"(Set data has no "items" list)"},
        {R"({"items": []})", R"(Set data has no "champions" list)"},
        {R"({"items": null, "champions": []})", R"(Set data "items" is null, not a list)"},
        {R"({"items": [], "champions": null})", R"(Set data "champions" is null, not a list)"},
        {R"({"items": "many", "champions": []})", R"(Set data "items" is a string, not a list)"},
        {R"({"items": {"a": 1}, "champions": []})", R"(Set data "items" is an object, not a list)"},
        {R"({"items": [], "champions": 3})", R"(Set data "champions" is a number, not a list)"},
        {R"({"items": [], "champions": false})", R"(Set data "champions" is a boolean, not a list)"},
        {"[]", "Set data is an array, not an object"},
        {"null", "Set data is null, not an object"},
        {R"("text")", "Set data is a string, not an object"},
        {"{}", R"(Set data has no "items" list)"},
    };
    for (const auto& c : cases) {
        const auto result = d::normalizeSetData(Json::parse(c.document));
        ASSERT_FALSE(result.ok()) << c.document;
        EXPECT_EQ(result.error(), c.message) << c.document;
    }
}

TEST(NormalizeSetData, AcceptsEmptyListsAndRecordsOfAnyShape)
{
    const auto result = d::normalizeSetData(
        Json::parse(R"({"items": [null, [], "x", {"stats": {"AD": "x"}}], "champions": [null, {"abilityVariables": "x"}]})"));
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(result.value()["items"][3]["stats"], Json::object());
    EXPECT_EQ(result.value()["champions"][1]["abilityVariables"], "x");
}

} // namespace
