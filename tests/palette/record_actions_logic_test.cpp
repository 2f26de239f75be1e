// What the record actions decide without a window: favorite kinds, who offers actions, the actions
// menu's entries and filter, the highlighted record, and the name of a saved comp.

#include "palette/actions/action_entries.h"
#include "palette/actions/action_kind.h"
#include "palette/actions/custom_comp_name.h"
#include "palette/actions/highlighted_record.h"

#include "state/match_scoring.h"
#include "state/resources_catalog.h"

#include "tests/palette/palette_test_support.h"
#include "tests/state/case_name.h"

#include <gtest/gtest.h>

namespace p = qorvid::palette;
using qorvid::data::Json;

namespace {

const Json champion = {{"id", "tft16_jinx"}, {"name", "Jinx"}, {"cost", 2}};
const Json item = {{"id", "tft_item_x"}, {"name", "X"}, {"recipe", Json::array()}};
const Json augment = {{"id", "TFT16_Augment_X"}, {"name", "A"}, {"tier", "gold"}};
const Json trait = {{"id", "TFT16_Brawler"}, {"name", "Brawler"}, {"breakpoints", {2, 4}}};
const Json builtInComp = {{"id", "shurima-azir"}, {"name", "Shurima Azir"}, {"teamCode", "02abcTFTSet16"}, {"tier", "S"}};
const Json compWithoutCode = {{"id", "big-tanks"}, {"name", "Big Tanks"}, {"carries", {"Sion"}}};
const Json savedComp = {{"id", "custom-1702580700000"}, {"name", "Comp Dec 14, 7:05 PM"},
                        {"teamCode", "02abcTFTSet16"}, {"timestamp", 1702580700000}};
const Json gameInfo = {{"id", "shop-odds"}, {"name", "Shop Odds"}, {"category", "odds"}, {"keywords", {"odds"}}};
const Json gameInfoWithUrl = {{"id", "g"}, {"name", "G"}, {"category", "economy"}, {"keywords", {"gold"}},
                              {"data", {{"url", "https://example.org/g"}}}};
const Json resource = {{"id", "metatft"}, {"name", "MetaTFT"}, {"url", "https://www.metatft.com"},
                       {"icon", "BarChart2"}, {"category", "Stats"}, {"keywords", {"meta"}}};

struct KindCase {
    const char* what;
    Json record;
    std::string favoriteKind;
    bool offersActions;
};

class RecordKinds : public testing::TestWithParam<KindCase> {};

TEST_P(RecordKinds, DecideFavoriteKindAndActions)
{
    EXPECT_EQ(p::favoriteKindOf(GetParam().record), GetParam().favoriteKind);
    EXPECT_EQ(p::offersActions(GetParam().record), GetParam().offersActions);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordKinds,
    testing::Values(KindCase{"a champion", champion, "champion", true}, KindCase{"an item", item, "item", true},
                    KindCase{"an augment", augment, "augment", true}, KindCase{"a trait", trait, "trait", true},
                    KindCase{"a comp with a team code and a tier is a comp", builtInComp, "comp", true},
                    KindCase{"a comp without a team code", compWithoutCode, "comp", true},
                    KindCase{"a saved comp", savedComp, "comp", true},
                    KindCase{"a game-info entry without an address offers nothing", gameInfo, "gameinfo", false},
                    KindCase{"a game-info entry with an address in its data", gameInfoWithUrl, "gameinfo", true},
                    KindCase{"a resource link", resource, "resource", true},
                    KindCase{"a record of no kind", Json{{"id", "x"}}, "comp", false}),
    [](const auto& info) { return caseName(info.param.what); });

std::vector<std::string> labelsOf(const std::vector<p::ActionEntry>& entries)
{
    std::vector<std::string> labels;
    for (const p::ActionEntry& entry : entries) labels.push_back(entry.label);
    return labels;
}

TEST(ActionsMenuEntries, DependOnTheRecord)
{
    EXPECT_EQ(labelsOf(p::actionEntries(champion, false, "Ctrl")),
              (std::vector<std::string>{"Add to Favorites", "Open in Browser", "Add to planner"}));
    EXPECT_EQ(labelsOf(p::actionEntries(builtInComp, false, "Ctrl")),
              (std::vector<std::string>{"Add to Favorites", "Open in Browser", "Copy Team Code", "Edit in planner"}));
    EXPECT_EQ(labelsOf(p::actionEntries(savedComp, true, "Ctrl")),
              (std::vector<std::string>{"Remove from Favorites", "Open in Browser", "Copy Team Code", "Edit in planner",
                                        "Rename Comp", "Delete Comp"}));
}

TEST(ActionsMenuEntries, ShowGlyphTonesAndKeyCaps)
{
    const std::vector<p::ActionEntry> entries = p::actionEntries(savedComp, true, "⌘");
    EXPECT_EQ(entries[0].tone, "favorite");
    EXPECT_EQ(p::actionEntries(savedComp, false, "⌘")[0].tone, "muted");
    EXPECT_EQ(entries[0].keycaps, (std::vector<std::string>{"⌘", "F"}));
    EXPECT_EQ(entries[1].keycaps, (std::vector<std::string>{"⌘", "↵"}));
    EXPECT_EQ(entries[2].keycaps, (std::vector<std::string>{"⌘", "⇧", "C"}));
    EXPECT_TRUE(entries[3].keycaps.empty()) << "the planner's entry has no key of its own";
    EXPECT_EQ(entries[4].keycaps, (std::vector<std::string>{"⌘", "R"}));
    EXPECT_EQ(entries[5].keycaps, (std::vector<std::string>{"⌘", "⇧", "D"}));
    EXPECT_EQ(entries[5].tone, "red");
}

TEST(ActionsMenuEntries, FilterByLabelIgnoringCase)
{
    const auto entries = p::actionEntries(savedComp, false, "Ctrl");
    EXPECT_EQ(labelsOf(p::filteredEntries(entries, "fav")), (std::vector<std::string>{"Add to Favorites"}));
    EXPECT_EQ(labelsOf(p::filteredEntries(entries, "COMP")), (std::vector<std::string>{"Rename Comp", "Delete Comp"}));
    EXPECT_EQ(labelsOf(p::filteredEntries(entries, "planner")), (std::vector<std::string>{"Edit in planner"}));
    EXPECT_EQ(p::filteredEntries(entries, "").size(), 6u);
    EXPECT_TRUE(p::filteredEntries(entries, "zzz").empty());
}

TEST(ActionsMenuEntries, WrapAroundAtBothEnds)
{
    EXPECT_EQ(p::wrappedStep(0, -1, 3), 2);
    EXPECT_EQ(p::wrappedStep(2, 1, 3), 0);
    EXPECT_EQ(p::wrappedStep(1, 1, 3), 2);
    EXPECT_EQ(p::wrappedStep(0, 1, 0), 0);
}

TEST(HighlightedRecord, ResolvesValuesThroughResultsThenData)
{
    const auto& data = palette_test::compiledInData();
    const auto champions = qorvid::state::allOf(data->champions());
    const qorvid::state::SearchResults ahri =
        qorvid::state::searchAll("ahri", champions, {}, {}, {}, {}, {}, {});
    const Json* found = p::resolveHighlightedRecord("tft16_ahri", ahri, data.get());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, ahri.champions.front().view->record) << "the listed record itself";
    EXPECT_EQ(p::resolveHighlightedRecord("favorite-tft16_ahri", ahri, data.get()), found);
    EXPECT_EQ(p::resolveHighlightedRecord("recent-tft16_jinx", {}, data.get())->at("name"), "Jinx")
        << "found in the data when not listed";
    EXPECT_EQ(p::resolveHighlightedRecord("recent-tft16_jinx", {}, nullptr), nullptr) << "no data loaded";
    EXPECT_EQ(p::resolveHighlightedRecord("champions", {}, data.get()), nullptr) << "a category row";
    EXPECT_EQ(p::resolveHighlightedRecord("metatft", {}, data.get()), nullptr) << "resources only when listed";
}

TEST(CustomCompName, IsTheLocalTimeInEnglishAndNeverTaken)
{
    // The tests run with TZ=UTC.
    EXPECT_EQ(p::customCompName(1'702'580'700'000), "Comp Dec 14, 7:05 PM");
    EXPECT_EQ(p::customCompName(1'704'067'500'000), "Comp Jan 1, 12:05 AM");
    EXPECT_EQ(p::customCompName(1'688'212'800'000), "Comp Jul 1, 12:00 PM");

    const auto comps = [](std::vector<std::string> names) {
        qorvid::state::Records records;
        for (std::string& name : names) records.push_back(qorvid::state::customComp("custom-" + name, name, "02TFTSet16", 1));
        return records;
    };
    EXPECT_EQ(p::unusedCompName("Comp A", comps({})), "Comp A");
    EXPECT_EQ(p::unusedCompName("Comp A", comps({"Comp B"})), "Comp A");
    EXPECT_EQ(p::unusedCompName("Comp A", comps({"Comp A", "Comp A (2)"})), "Comp A (3)");
}

} // namespace
