// The resources catalog: its entries, their addresses, and how they are found.
#include "data/build_settings.h"
#include "data/text_case.h"
#include "state/app_store.h"
#include "state/memory_storage.h"
#include "state/resources_catalog.h"
#include "state/scoped_search.h"
#include "tests/state/case_name.h"
#include "tests/state/fixed_clock.h"

#include <gtest/gtest.h>

#include <set>

using qorvid::data::Json;
namespace s = qorvid::state;
namespace build = qorvid::data::build;

namespace {

std::string field(int position, const char* key) { return s::resourceCatalog().at(position - 1).at(key).get<std::string>(); }

TEST(ResourcesCatalog, HoldsTwentyOneEntriesInCategoryBlocks)
{
    const Json& catalog = s::resourceCatalog();
    ASSERT_EQ(catalog.size(), 21u);
    const std::vector<std::string> categories{"Stats",     "Stats",     "Stats",     "Stats",     "Guides",    "Guides",
                                              "Community", "Community", "Official",  "Official",  "Official",  "Official",
                                              "Streamers", "Streamers", "Streamers", "Streamers", "Streamers", "Streamers",
                                              "Tools",     "Tools",     "Tools"};
    std::set<std::string> ids;
    for (std::size_t i = 0; i < catalog.size(); ++i) {
        const Json& entry = catalog[i];
        std::vector<std::string> keys;
        for (const auto& [key, value] : entry.items()) keys.push_back(key);
        EXPECT_EQ(keys, (std::vector<std::string>{"id", "name", "description", "url", "icon", "category", "keywords"}));
        EXPECT_EQ(entry["category"], categories[i]) << "entry " << i + 1;
        EXPECT_TRUE(entry["url"].get<std::string>().starts_with("https://")) << entry["url"];
        EXPECT_TRUE(ids.insert(entry["id"].get<std::string>()).second) << "ids are unique: " << entry["id"];
        for (const Json& keyword : entry["keywords"]) {
            const std::string word = keyword.get<std::string>();
            EXPECT_EQ(word, qorvid::data::toLower(word)) << "keywords are lower case";
        }
    }
}

TEST(ResourcesCatalog, SiteEntriesFollowTheBuildsAddresses)
{
    EXPECT_EQ(field(1, "url"), build::statsSiteUrl);
    EXPECT_EQ(field(2, "id"), "tactics-tools");
    EXPECT_EQ(field(2, "name"), "Tactics.tools");
    EXPECT_EQ(field(2, "url"), build::compSiteUrl);
    EXPECT_EQ(field(5, "url"), "https://mobalytics.gg/tft");
    EXPECT_TRUE(field(10, "url").ends_with("/news/tags/teamfight-tactics-patch-notes/"));
    EXPECT_EQ(field(12, "url"), "https://x.com/Mortdog");
    EXPECT_EQ(field(12, "name"), "Mortdog Twitter/X");
    EXPECT_TRUE(field(15, "url").ends_with("/videos")) << "the caster's videos page";
    EXPECT_EQ(field(19, "url"), std::string(build::compSiteUrl) + "/team-builder");
    EXPECT_EQ(field(20, "url"), std::string(build::statsSiteUrl) + "/items");
    EXPECT_EQ(field(21, "url"), std::string(build::statsSiteUrl) + "/augments");
}

TEST(ResourcesCatalog, ViewsAreBuiltOnceInCatalogOrder)
{
    const qorvid::data::RecordViews& views = s::resourceViews();
    ASSERT_EQ(views.size(), 21u);
    EXPECT_EQ(&s::resourceViews(), &views);
    EXPECT_EQ(views[0].record, &s::resourceCatalog()[0]);
    EXPECT_EQ(views[12].lowerCategory.text, "streamers");
}

struct ResourceQuery {
    const char* query;
    std::vector<std::pair<std::string, int>> hits;
};

void PrintTo(const ResourceQuery& c, std::ostream* out) { *out << '"' << c.query << '"'; }

class ResourceSearch : public testing::TestWithParam<ResourceQuery> {};

TEST_P(ResourceSearch, FindsEntriesByNameKeywordDescriptionOrCategory)
{
    s::MemoryStorage storage;
    const FixedClock clock(1);
    s::AppStore store(storage, clock);
    store.setData(qorvid::data::makeSetData(Json{{"setNumber", 16}, {"setName", "T"}}));
    store.setQuery(GetParam().query);
    s::ScopedSearch search;
    const s::ScopedSearchResultsPtr results = search.resultsFor(*store.state());
    std::vector<std::pair<std::string, int>> hits;
    for (const s::SearchHit& hit : results->lists.resources)
        hits.emplace_back(hit.record()["id"], hit.score);
    EXPECT_EQ(hits, GetParam().hits);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResourceSearch,
    testing::Values(
        ResourceQuery{"tier list", {{"metatft", 100}, {"mobalytics", 100}, {"augment-tier", 100}}},
        ResourceQuery{"stream",
                      {{"k3soju", 80}, {"kurumx", 80}, {"frodan", 80}, {"dishsoap", 80}, {"robinsongz", 80}, {"bunnymuffins", 80}}},
        ResourceQuery{"official", {{"riot-tft", 100}, {"tft-patch-notes", 100}, {"tft-twitter", 100}, {"mortdog-twitter", 100}}},
        ResourceQuery{"leaderboards", {{"lolchess", 20}}},
        ResourceQuery{"meta analysis", {{"metatft", 20}, {"reddit-competitive-tft", 20}}},
        ResourceQuery{"mortdog", {{"mortdog-twitter", 100}}},
        ResourceQuery{"soju", {{"k3soju", 60}}}),
    [](const testing::TestParamInfo<ResourceQuery>& info) { return caseName(info.param.query); });

} // namespace
