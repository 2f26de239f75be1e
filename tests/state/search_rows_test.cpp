// The palette's rows for a query: which groups show, best group first, and what never shows.
#include "data/compiled_in_set_data.h"
#include "data/record.h"
#include "data/set_data.h"
#include "state/match_scoring.h"
#include "state/search_rows.h"
#include "tests/state/case_name.h"

#include <gtest/gtest.h>

namespace s = qorvid::state;

namespace {

struct RowsCase {
    const char* what;
    const char* query;
    const char* scope;
    std::vector<std::string> groups; // "Group: first row"
};

// A group as "Group: its first row".
std::string describe(const s::SearchRowGroup& group)
{
    static const char* names[] = {"Subfilters", "Filters", "Commands", "Game Info", "Champions",
                                  "Items",      "Augments", "Traits",  "Comps",     "Resources"};
    const s::SearchRow& row = group.rows.front();
    std::string first;
    if (row.subfilterSuggestion) first = row.subfilterSuggestion->label;
    else if (row.scopeSuggestion) first = row.scopeSuggestion->label;
    else if (row.command) first = row.command->label;
    else first = row.hit->view->name;
    return std::string(names[static_cast<int>(group.group)]) + ": " + first;
}

void PrintTo(const RowsCase& c, std::ostream* out) { *out << c.what; }

class SearchRows : public testing::TestWithParam<RowsCase> {};

TEST_P(SearchRows, ListTheBestGroupFirst)
{
    static const auto set = qorvid::data::makeSetData(qorvid::data::loadCompiledInSetData());
    const auto champions = s::allOf(set->champions());
    const auto items = s::allOf(set->items());
    const auto traits = s::allOf(set->traits());
    const auto gameInfo = s::allOf(set->gameInfo());
    const RowsCase& c = GetParam();
    const bool all = std::string_view(c.scope) == "all";
    const s::SearchResults results = s::searchAll(c.query, champions, all ? items : decltype(items){}, {},
                                                  all ? traits : decltype(traits){}, {}, all ? gameInfo : decltype(gameInfo){});
    std::vector<std::string> groups;
    for (const s::SearchRowGroup& group : s::searchRows({c.query, c.scope, results})) groups.push_back(describe(group));
    EXPECT_EQ(groups, c.groups);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SearchRows,
    testing::Values(
        RowsCase{"a name: no Comps filter suggested for its boost alone", "jinx", "all", {"Champions: Jinx"}},
        RowsCase{"initials: the item above champions that merely contain the letters", "ie", "all",
                 {"Items: Infinity Edge", "Game Info: Champion Pool Sizes", "Champions: Annie", "Traits: Quickstriker",
                  "Filters: Items"}},
        RowsCase{"a tier: the subfilter first, then the equally good game facts", "gold", "all",
                 {"Subfilters: Gold", "Game Info: Interest Gold", "Items: Tear of the Goddess"}},
        RowsCase{"a command", "settings", "all", {"Commands: Settings"}},
        RowsCase{"a scope's name", "traits", "all", {"Filters: Traits"}},
        RowsCase{"nothing matches: no rows at all", "qwzx", "all", {}},
        RowsCase{"another scope: neither filters nor commands", "settings", "champions", {}},
        RowsCase{"another scope keeps the subfilters a query names", "3 cost", "champions", {"Subfilters: 3-cost"}}),
    [](const auto& info) { return caseName(info.param.what); });

TEST(SearchRows, LeaveOutCommandsWhenTheCallerSaysSo)
{
    const s::SearchResults none;
    EXPECT_TRUE(s::searchRows({"settings", "all", none, false}).empty());
    ASSERT_EQ(s::searchRows({"settings", "all", none, true}).size(), 1u);
}

TEST(SearchRows, BrowsingKeepsTheGroupsInTheirOrder)
{
    s::SearchResults browsing;
    const qorvid::data::Json champion = qorvid::data::Json::parse(R"({"id":"c","name":"C","cost":1})");
    const qorvid::data::Json info = qorvid::data::Json::parse(R"({"id":"g","name":"G","category":"x","keywords":[]})");
    const auto championView = qorvid::data::RecordView::of(champion);
    const auto infoView = qorvid::data::RecordView::of(info);
    browsing.champions = {{&championView, 0}};
    browsing.gameInfo = {{&infoView, 0}};
    const auto groups = s::searchRows({"", "champions", browsing});
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].group, s::RowGroup::GameInfo);
    EXPECT_EQ(groups[1].group, s::RowGroup::Champions);
}

} // namespace
