// Components typed as players type them, against the set's recipes; every pair against the game's own
// recipes (../shared/reference, read at test time).
#include "data/record.h"
#include "data/text_case.h"
#include "tests/state/answers/answers_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace {

using namespace qorvid::state::answers;
using qorvid::state::answers::testing::compiledInBook;
using qorvid::state::answers::testing::titleOf;
using qorvid::data::Json;

std::optional<Json> referenceItems()
{
    const auto path = std::filesystem::path(QORVID_SOURCE_DIR) / ".." / "shared" / "reference" / "cdragon-set16.json";
    std::ifstream file(path);
    if (!file) return std::nullopt;
    const Json document = Json::parse(file, nullptr, false);
    if (!document.is_object() || !document.contains("items")) return std::nullopt;
    return document["items"];
}

TEST(Recipes, EveryComponentPairMakesTheGamesItem)
{
    const std::optional<Json> items = referenceItems();
    if (!items) GTEST_SKIP() << "the game's reference data (../shared/reference) is not beside the source tree";
    // The game's recipes: the two components' ids (lower case, sorted) to the item's id.
    std::map<std::pair<std::string, std::string>, std::string> game;
    for (const Json& item : *items) {
        if (!item.contains("composition") || !item["composition"].is_array() || item["composition"].size() != 2) continue;
        std::string a = qorvid::data::toLower(item["composition"][0].get<std::string>());
        std::string b = qorvid::data::toLower(item["composition"][1].get<std::string>());
        if (b < a) std::swap(a, b);
        game[{a, b}] = qorvid::data::toLower(item["apiName"].get<std::string>());
    }
    const Recipes& recipes = compiledInBook().recipes();
    const auto& components = recipes.components();
    ASSERT_EQ(components.size(), 10u) << "nine components and the Frying Pan";
    std::size_t pairs = 0;
    for (std::size_t i = 0; i < components.size(); ++i)
        for (std::size_t j = i; j < components.size(); ++j) {
            std::string a(qorvid::data::recordId(*components[i]));
            std::string b(qorvid::data::recordId(*components[j]));
            if (b < a) std::swap(a, b);
            const Json* made = recipes.itemOf(static_cast<int>(i), static_cast<int>(j));
            const Json* reversed = recipes.itemOf(static_cast<int>(j), static_cast<int>(i));
            const auto expected = game.find({a, b});
            ASSERT_NE(expected, game.end()) << a << " + " << b << " has no recipe in the game's data";
            ASSERT_TRUE(made) << a << " + " << b;
            EXPECT_EQ(qorvid::data::recordId(*made), expected->second) << a << " + " << b;
            EXPECT_EQ(made, reversed) << "either order makes the same item";
            ++pairs;
        }
    EXPECT_EQ(pairs, game.size()) << "every recipe of the game is a pair of these components";
}

struct CraftCase {
    const char* query;
    const char* title;    // "! …" for an invalid answer, "(none)" for a plain search
    const char* subtitle; // checked when not null
};

class CraftQueries : public ::testing::TestWithParam<CraftCase> {};

TEST_P(CraftQueries, AnswerWhatTheComponentsMake)
{
    const CraftCase& c = GetParam();
    const auto answer = compiledInBook().answerFor(c.query);
    EXPECT_EQ(titleOf(answer), c.title) << c.query;
    if (c.subtitle && answer) {
        EXPECT_EQ(answer->subtitle, c.subtitle) << c.query;
    }
}

INSTANTIATE_TEST_SUITE_P(
    TwoComponents, CraftQueries,
    ::testing::Values(
        CraftCase{"bf bow", "Giant Slayer", "B.F. Sword + Recurve Bow"},
        CraftCase{"bow bf", "Giant Slayer", "B.F. Sword + Recurve Bow"},
        CraftCase{"bf gloves", "Infinity Edge", nullptr},
        CraftCase{"rod rod", "Rabadon's Deathcap", nullptr},
        CraftCase{"nlr tear", "Archangel's Staff", nullptr},
        CraftCase{"chain vest chain vest", "Bramble Vest", "Chain Vest + Chain Vest"},
        CraftCase{"tear of the goddess needlessly large rod", "Archangel's Staff", nullptr},
        CraftCase{"giants belt, b.f. sword", "Sterak's Gage", nullptr},
        CraftCase{"spatual bow", "Void Emblem", "Spatula + Recurve Bow · gives the Void trait"},
        CraftCase{"pan bf", "Slayer Emblem", "Frying Pan + B.F. Sword · gives the Slayer trait"},
        CraftCase{"spat pan", "Tactician's Cape", nullptr},
        CraftCase{"pan pan", "Tactician's Shield", nullptr},
        CraftCase{"spat spat", "Tactician's Crown", nullptr},
        CraftCase{"nega+sparring gloves", "Quicksilver", nullptr}));

INSTANTIATE_TEST_SUITE_P(
    SeveralComponents, CraftQueries,
    ::testing::Values(
        CraftCase{"bf bf bow bow", "Red Buff + Deathblade", "From B.F. Sword, B.F. Sword, Recurve Bow, Recurve Bow · 3 items possible"},
        CraftCase{"rod tear spat", "Bilgewater Emblem · left over: Needlessly Large Rod", "From Needlessly Large Rod, Tear of the Goddess, Spatula · 3 items possible"},
        CraftCase{"bf bf bf", "Deathblade · left over: B.F. Sword", nullptr}));

INSTANTIATE_TEST_SUITE_P(
    Wanted, CraftQueries,
    ::testing::Values(
        CraftCase{"bf bow -> gs", "Ready: Giant Slayer", "Holding B.F. Sword, Recurve Bow"},
        CraftCase{"bf bow rod → ie gs", "Missing Sparring Gloves for Infinity Edge; B.F. Sword for Giant Slayer", nullptr},
        CraftCase{"bf gloves bow bf > ie gs", "Ready: Infinity Edge, Giant Slayer", nullptr},
        CraftCase{"bf bow -> radiant infinity edge", "Radiant Infinity Edge has no recipe", nullptr},
        CraftCase{"rod -> dcap", "Missing Needlessly Large Rod for Rabadon's Deathcap", "Holding Needlessly Large Rod"}));

INSTANTIATE_TEST_SUITE_P(
    NotAnswered, CraftQueries,
    ::testing::Values(
        CraftCase{"bf sword", "(none)", nullptr},      // one component: a search
        CraftCase{"giant slayer", "(none)", nullptr},  // an item's name
        CraftCase{"ahri", "(none)", nullptr},
        CraftCase{"bf bow zzz", "(none)", nullptr},    // a word that names no component: a search
        CraftCase{"sp bf", "! \"sp\" could be Sparring Gloves or Spatula", "Type more of its name"},
        CraftCase{"bf bf bf bf bf bf bow bow bow bow bow", "! At most 10 components", nullptr},
        CraftCase{"bf bow -> zzz", "! \"zzz\" names no item", nullptr}));

TEST(Craft, TheBestSetMakesAsManyItemsAsThePairingsAllow)
{
    struct Case {
        const char* query;
        std::size_t items;
        std::size_t leftOver;
    };
    for (const Case& c : {Case{"bf bow", 1, 0}, Case{"bf bf bf", 1, 1}, Case{"bf bow rod tear spat pan", 3, 0},
                          Case{"bf bf bf bf bf bf bf bf bf bf", 5, 0}, Case{"bf bow rod tear spat pan belt gloves nega vest", 5, 0},
                          Case{"spat spat spat", 1, 1}}) {
        const auto reading = compiledInBook().readCraft(c.query, true);
        ASSERT_TRUE(reading && !reading->refusal) << c.query;
        const CraftResult result = craft(reading->held, {}, compiledInBook().recipes());
        EXPECT_EQ(result.best.size(), c.items) << c.query;
        EXPECT_EQ(result.leftOver.size(), c.leftOver) << c.query;
        EXPECT_EQ(result.best.size() * 2 + result.leftOver.size(), reading->held.size()) << c.query;
    }
}

TEST(Craft, TheCliReadingNamesWhatIsNoComponent)
{
    struct Case {
        const char* typed;
        const char* refusal;
    };
    for (const Case& c : {Case{"bf radiant infinity edge", "Radiant Infinity Edge has no recipe"},
                          Case{"bf deathblade", "Deathblade is no component"},
                          Case{"bf qqqq", "\"qqqq\" names no component"},
                          Case{"bf", "Needs two components or more"}}) {
        const auto reading = compiledInBook().readCraft(c.typed, true);
        ASSERT_TRUE(reading && reading->refusal) << c.typed;
        EXPECT_EQ(reading->refusal->title, c.refusal) << c.typed;
    }
}

} // namespace
