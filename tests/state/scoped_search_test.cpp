// The scoped search: what each scope lists for an empty and a typed query, subfilters, hidden records,
// usable augments, saved comps, and the memo.
#include "data/compiled_in_set_data.h"
#include "data/record.h"
#include "data/text_case.h"
#include "state/app_store.h"
#include "state/memory_storage.h"
#include "state/scoped_search.h"
#include "tests/state/case_name.h"
#include "tests/state/fixed_clock.h"

#include <gtest/gtest.h>

#include <functional>

using qorvid::data::Json;
namespace s = qorvid::state;

namespace {

// A small set: every rule of the scoped search has a record that shows it.
Json document()
{
    return Json::parse(R"({
      "setNumber": 16, "setName": "Test",
      "champions": [
        {"id":"zoe","name":"Zoe","cost":3},
        {"id":"zed","name":"Zed","cost":5},
        {"id":"zyra","name":"Zyra","cost":3,"isHidden":true},
        {"id":"zac","name":"Zac","cost":1,"isHidden":false}
      ],
      "items": [
        {"id":"zeke","name":"Zeke's Herald","recipe":[]},
        {"id":"zhonya","name":"Zhonya's Paradox","recipe":[],"apiName":"TFT_Item_Artifact_Zhonya"},
        {"id":"zz","name":"Zz'Rot Portal","recipe":[],"apiName":"TFT_Item_Artifact_ZzRot","isHidden":true},
        {"id":"zephyr","name":"Zephyr","recipe":[],"apiName":"TFT_Item_Zephyr"}
      ],
      "augments": [
        {"id":"zen","name":"Zen Garden","tier":"gold","imageUrl":"/images/augments/zen.png"},
        {"id":"zest","name":"Zest","tier":"silver","imageUrl":"/images/augments/missing-t2.png"},
        {"id":"zero","name":"Zero Sum","tier":"silver","imageUrl":"/images/augments/placeholder.png"},
        {"id":"zip","name":"Zip","tier":"silver"},
        {"id":"zoom","name":"Zoom","tier":"gold","imageUrl":"/images/augments/zoom.png","isHidden":true},
        {"id":"zing","name":"Zing","tier":"prismatic","imageUrl":"/images/augments/zing.png"}
      ],
      "traits": [
        {"id":"TFT16_Zaun","name":"Zaun","breakpoints":[3],"type":"origin"},
        {"id":"TFT16_Zealot","name":"Zealot","breakpoints":[2],"isHidden":true}
      ],
      "comps": [
        {"id":"zaun-zeri","name":"Zaun Zeri","teamCode":"01"},
        {"id":"zed-reroll","name":"Zed Reroll","teamCode":"02","isHidden":true}
      ],
      "gameInfo": [
        {"id":"zone-odds","name":"Zone Odds","category":"odds","keywords":["zone"],"description":"Odds by zone"}
      ]
    })");
}

const qorvid::data::SetDataPtr testSet = qorvid::data::makeSetData(document());
const FixedClock clock{1'765'000'000'000};

using Ids = std::vector<std::string>;

Ids ids(const s::SearchHits& hits)
{
    Ids out;
    for (const s::SearchHit& hit : hits) out.emplace_back(qorvid::data::recordId(hit.record()));
    return out;
}

// The seven lists by id.
struct Lists {
    Ids champions{}, items{}, augments{}, traits{}, comps{}, gameInfo{}, resources{};
    bool operator==(const Lists&) const = default;
};

Lists listsOf(const s::ScopedSearchResults& results)
{
    const s::SearchResults& l = results.lists;
    return {ids(l.champions), ids(l.items), ids(l.augments), ids(l.traits), ids(l.comps), ids(l.gameInfo), ids(l.resources)};
}

void PrintTo(const Lists& l, std::ostream* out)
{
    const auto list = [out](const char* name, const Ids& ids) {
        *out << name << "[";
        for (const std::string& id : ids) *out << id << ' ';
        *out << "] ";
    };
    list("champions", l.champions), list("items", l.items), list("augments", l.augments), list("traits", l.traits);
    list("comps", l.comps), list("gameInfo", l.gameInfo), list("resources", l.resources);
}

struct StoreWithData {
    s::MemoryStorage storage;
    s::AppStore store{storage, clock};
    s::ScopedSearch search;
    StoreWithData()
    {
        store.setData(testSet, 1);
        store.addCustomComp(s::customComp("custom-1", "Zeri Old", "01", 1));
        store.addCustomComp(s::customComp("custom-2", "Zeri New", "02", 2));
    }
    s::ScopedSearchResultsPtr results() { return search.resultsFor(*store.state()); }
};

struct ScopeCase {
    const char* name;
    const char* scope;
    const char* query;
    std::optional<s::Subfilter> subfilter;
    Lists expected;
};

void PrintTo(const ScopeCase& c, std::ostream* out) { *out << c.name; }

class ScopedSearchCases : public testing::TestWithParam<ScopeCase> {};

TEST_P(ScopedSearchCases, ListWhatTheScopeShows)
{
    StoreWithData f;
    f.store.setSearchScope(GetParam().scope);
    f.store.setActiveSubfilter(GetParam().subfilter);
    f.store.setQuery(GetParam().query);
    const s::ScopedSearchResultsPtr results = f.results();
    EXPECT_EQ(listsOf(*results), GetParam().expected);
    EXPECT_EQ(results->ranked, !qorvid::data::trimmed(GetParam().query).empty());
}

const Ids everyResource{"metatft",    "tactics-tools", "lolchess",  "tftactics",  "mobalytics",   "tft-academy",
                        "reddit-competitive-tft", "reddit-tft", "riot-tft", "tft-patch-notes", "tft-twitter",
                        "mortdog-twitter", "k3soju", "kurumx", "frodan", "dishsoap", "robinsongz", "bunnymuffins",
                        "tft-builder", "item-helper", "augment-tier"};

INSTANTIATE_TEST_SUITE_P(
    Browsing, ScopedSearchCases,
    testing::Values(
        ScopeCase{"all with an empty query lists nothing", "all", "", std::nullopt, {}},
        ScopeCase{"all with blanks lists nothing", "all", "   ", std::nullopt, {}},
        ScopeCase{"champions: the visible ones in data order", "champions", "", std::nullopt, {.champions = {"zoe", "zed", "zac"}}},
        ScopeCase{"champions with a cost subfilter", "champions", " ", s::Subfilter::cost(3), {.champions = {"zoe"}}},
        ScopeCase{"items: every visible item", "items", "", std::nullopt, {.items = {"zeke", "zhonya", "zephyr"}}},
        ScopeCase{"artifacts: visible items whose apiName says Artifact", "artifacts", "", std::nullopt, {.items = {"zhonya"}}},
        ScopeCase{"augments: only those with a usable picture", "augments", "", std::nullopt, {.augments = {"zen", "zing"}}},
        ScopeCase{"augments with a tier subfilter", "augments", "", s::Subfilter::tier("gold"), {.augments = {"zen"}}},
        ScopeCase{"a subfilter leaves other kinds alone", "traits", "", s::Subfilter::cost(3), {.traits = {"TFT16_Zaun"}}},
        ScopeCase{"traits of the subfilter's type stay", "traits", "", s::Subfilter::traitType("origin"), {.traits = {"TFT16_Zaun"}}},
        ScopeCase{"traits of another type go", "traits", "", s::Subfilter::traitType("class"), {}},
        ScopeCase{"comps: saved comps newest first, then the data's, hidden or not", "comps", "", std::nullopt,
                  {.comps = {"custom-2", "custom-1", "zaun-zeri", "zed-reroll"}}},
        ScopeCase{"gameinfo", "gameinfo", "", std::nullopt, {.gameInfo = {"zone-odds"}}},
        ScopeCase{"resources: the whole catalog in order", "resources", "", std::nullopt, {.resources = everyResource}},
        ScopeCase{"system lists nothing", "system", "", std::nullopt, {}}),
    [](const testing::TestParamInfo<ScopeCase>& info) { return caseName(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Searching, ScopedSearchCases,
    testing::Values(
        ScopeCase{"all: every kind ranked, hidden and pictureless records left out", "all", "z", std::nullopt,
                  {.champions = {"zoe", "zed", "zac"},
                   .items = {"zeke", "zhonya", "zephyr"},
                   .augments = {"zen", "zing"},
                   .traits = {"TFT16_Zaun"},
                   .comps = {"custom-2", "custom-1", "zaun-zeri", "zed-reroll"},
                   .gameInfo = {"zone-odds"},
                   .resources = {"robinsongz"}}},
        ScopeCase{"all: each list ranked by score, ties in data order", "all", "ze", std::nullopt,
                  {.champions = {"zed", "zoe"},
                   .items = {"zeke", "zephyr"},
                   .augments = {"zen"},
                   .comps = {"custom-2", "custom-1", "zed-reroll", "zaun-zeri"},
                   .gameInfo = {"zone-odds"}}},
        ScopeCase{"all with a cost subfilter narrows only the champions", "all", "z", s::Subfilter::cost(5),
                  {.champions = {"zed"},
                   .items = {"zeke", "zhonya", "zephyr"},
                   .augments = {"zen", "zing"},
                   .traits = {"TFT16_Zaun"},
                   .comps = {"custom-2", "custom-1", "zaun-zeri", "zed-reroll"},
                   .gameInfo = {"zone-odds"},
                   .resources = {"robinsongz"}}},
        ScopeCase{"all with a tier subfilter narrows only the augments", "all", "zi", s::Subfilter::tier("prismatic"),
                  {.augments = {"zing"}, .comps = {"custom-2", "custom-1", "zaun-zeri"}}},
        ScopeCase{"a pictureless augment is never found, even by its exact name", "augments", "Zest", std::nullopt, {}},
        ScopeCase{"champions keeps only the champion list", "champions", "z", std::nullopt, {.champions = {"zoe", "zed", "zac"}}},
        ScopeCase{"artifacts keeps only matching artifacts", "artifacts", "z", std::nullopt, {.items = {"zhonya"}}},
        ScopeCase{"comps searches saved and data comps", "comps", "zeri", std::nullopt,
                  {.comps = {"custom-2", "custom-1", "zaun-zeri"}}},
        ScopeCase{"resources", "resources", "official", std::nullopt,
                  {.resources = {"riot-tft", "tft-patch-notes", "tft-twitter", "mortdog-twitter"}}},
        ScopeCase{"system finds nothing", "system", "z", std::nullopt, {}}),
    [](const testing::TestParamInfo<ScopeCase>& info) { return caseName(info.param.name); });

TEST(ScopedSearch, ListsNothingWithoutData)
{
    s::MemoryStorage storage;
    s::AppStore store(storage, clock);
    s::ScopedSearch search;
    for (const char* scope : {"all", "champions", "comps", "resources"}) {
        store.setSearchScope(scope);
        store.setQuery("");
        EXPECT_EQ(listsOf(*search.resultsFor(*store.state())), Lists{}) << scope;
        store.setQuery("z");
        EXPECT_EQ(listsOf(*search.resultsFor(*store.state())), Lists{}) << scope;
    }
}

TEST(ScopedSearch, ArtifactsNeedAnApiName)
{
    s::MemoryStorage storage;
    s::AppStore store(storage, clock);
    store.setData(qorvid::data::makeSetData(Json::parse(
        R"({"setNumber":16,"setName":"T","champions":[],"items":[{"id":"a","name":"Artifact Blade","recipe":[]}]})")));
    store.setSearchScope("artifacts");
    s::ScopedSearch search;
    EXPECT_TRUE(search.resultsFor(*store.state())->lists.items.empty());
    store.setQuery("artifact");
    EXPECT_TRUE(search.resultsFor(*store.state())->lists.items.empty());
}

TEST(ScopedSearch, IsMemoisedOnItsFiveInputs)
{
    StoreWithData f;
    f.store.setQuery("z");
    const s::ScopedSearchResultsPtr first = f.results();
    EXPECT_EQ(f.results(), first) << "the same state gives the very same result";

    f.store.setSelectedIndex(3);
    f.store.toggleFavorite(s::recentSearch("zoe", "champion", "Zoe", 1));
    f.store.setActiveTab("nowhere");
    EXPECT_EQ(f.results(), first) << "changes of other fields reuse it";

    const std::vector<std::function<void(s::AppStore&)>> inputChanges{
        [](s::AppStore& st) { st.setQuery("ze"); },
        [](s::AppStore& st) { st.setSearchScope("champions"); },
        [](s::AppStore& st) { st.setActiveSubfilter(s::Subfilter::cost(5)); },
        [](s::AppStore& st) { st.addCustomComp(s::customComp("custom-3", "Zeri Third", "03", 3)); },
        [](s::AppStore& st) { st.setData(qorvid::data::makeSetData(document())); },
    };
    s::ScopedSearchResultsPtr previous = f.results();
    for (const auto& change : inputChanges) {
        change(f.store);
        const s::ScopedSearchResultsPtr next = f.results();
        EXPECT_NE(next, previous);
        previous = next;
    }
}

// Every list as (id, score) pairs, in order.
std::vector<std::pair<std::string, int>> scoredIds(const s::ScopedSearchResults& results)
{
    std::vector<std::pair<std::string, int>> out;
    const s::SearchResults& l = results.lists;
    for (const s::SearchHits* hits : {&l.champions, &l.items, &l.augments, &l.traits, &l.comps, &l.gameInfo, &l.resources}) {
        for (const s::SearchHit& hit : *hits) out.emplace_back(qorvid::data::recordId(hit.record()), hit.score);
        out.emplace_back("|", 0);
    }
    return out;
}

TEST(ScopedSearch, TypingGivesWhatAFreshSearchGives)
{
    s::MemoryStorage storage;
    s::AppStore store(storage, clock);
    store.setData(qorvid::data::makeSetData(qorvid::data::loadCompiledInSetData()));
    store.addCustomComp(s::customComp("custom-1", "Ahri Reroll", "01", 1));
    s::ScopedSearch typing;
    // Typed text, keystroke by keystroke: extending, deleting, blanks, changes of scope and subfilter.
    const std::vector<std::function<void(s::AppStore&)>> keystrokes{
        [](s::AppStore& st) { st.setQuery("a"); },      [](s::AppStore& st) { st.setQuery("ah"); },
        [](s::AppStore& st) { st.setQuery("ahr"); },    [](s::AppStore& st) { st.setQuery("ahri"); },
        [](s::AppStore& st) { st.setQuery("ahri "); },  [](s::AppStore& st) { st.setQuery("ahri r"); },
        [](s::AppStore& st) { st.setQuery("ahr"); },    [](s::AppStore& st) { st.setQuery("AHRIX"); },
        [](s::AppStore& st) { st.setQuery("s"); },      [](s::AppStore& st) { st.setActiveSubfilter(s::Subfilter::cost(2)); },
        [](s::AppStore& st) { st.setQuery("sh"); },     [](s::AppStore& st) { st.setActiveSubfilter(std::nullopt); },
        [](s::AppStore& st) { st.setQuery("sho"); },    [](s::AppStore& st) { st.setSearchScope("items"); },
        [](s::AppStore& st) { st.setQuery("shoj"); },   [](s::AppStore& st) { st.setSearchScope("all"); },
        [](s::AppStore& st) { st.setQuery("shojin"); }, [](s::AppStore& st) { st.setQuery(""); },
        [](s::AppStore& st) { st.setQuery("t"); },      [](s::AppStore& st) { st.setQuery("ti"); },
        [](s::AppStore& st) { st.addCustomComp(s::customComp("custom-2", "Tibbers Time", "02", 2)); },
        [](s::AppStore& st) { st.setQuery("tib"); },    [](s::AppStore& st) { st.setQuery("tier l"); },
    };
    for (std::size_t i = 0; i < keystrokes.size(); ++i) {
        keystrokes[i](store);
        s::ScopedSearch fresh;
        EXPECT_EQ(scoredIds(*typing.resultsFor(*store.state())), scoredIds(*fresh.resultsFor(*store.state())))
            << "after keystroke " << i << ", query \"" << store.state()->query << '"';
    }
}

TEST(ScopedSearch, AResultKeepsAliveWhatItsHitsPointAt)
{
    s::ScopedSearchResultsPtr results;
    {
        StoreWithData f;
        f.store.setSearchScope("comps");
        results = f.results();
    } // store, saved comps and set data handles are gone
    ASSERT_EQ(results->lists.comps.size(), 4u);
    EXPECT_EQ(results->lists.comps[0].view->name, "Zeri New");
    EXPECT_EQ(results->lists.comps[0].record()["teamCode"], "02");
    EXPECT_EQ(results->lists.comps[2].record()["id"], "zaun-zeri");
}

TEST(ScopedSearch, HitsAreTheRecordsThemselves)
{
    StoreWithData f;
    f.store.setQuery("zoe");
    const s::ScopedSearchResultsPtr results = f.results();
    ASSERT_EQ(results->lists.champions.size(), 1u);
    EXPECT_EQ(&results->lists.champions[0].record(), &testSet->document()["champions"][0]);
    EXPECT_EQ(&f.results()->lists.comps, &results->lists.comps);
}

} // namespace
