// What players type, checked through `qorvid-cli search --rows` (the palette's own row order): the
// first row of each query of player_queries.tsv is the one the table names.

#include "data/json.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using qorvid::data::Json;

namespace {

struct PlayerQuery {
    std::string query, type, id;
};

std::vector<PlayerQuery> playerQueries()
{
    std::ifstream in(PLAYER_QUERIES);
    std::vector<PlayerQuery> queries;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        std::istringstream fields(line);
        PlayerQuery q;
        std::getline(fields, q.query, '\t');
        std::getline(fields, q.type, '\t');
        std::getline(fields, q.id, '\t');
        queries.push_back(std::move(q));
    }
    return queries;
}

std::string quoted(const std::string& text)
{
    std::string out = "'";
    for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The rows `search --rows` prints for the query, with the given options before it.
Json rowsFor(const std::string& query, const std::string& options = {})
{
    const std::string command = quoted(QORVID_CLI) + " search --rows " + options + " -- " + quoted(query);
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) out.append(buffer, n);
    return Json::parse(out);
}

std::string describe(const Json& row) { return row.at("type").get<std::string>() + " " + row.at("id").get<std::string>(); }

TEST(PlayerQueries, FirstRowIsWhatThePlayerMeant)
{
    const std::vector<PlayerQuery> queries = playerQueries();
    ASSERT_GE(queries.size(), 40u) << "the table at " << PLAYER_QUERIES << " was not read";
    for (const PlayerQuery& q : queries) {
        const Json rows = rowsFor(q.query);
        if (q.type == "none") {
            EXPECT_TRUE(rows.empty()) << '"' << q.query << "\" lists " << rows.dump();
            continue;
        }
        ASSERT_FALSE(rows.empty()) << '"' << q.query << "\" lists nothing";
        EXPECT_EQ(describe(rows.front()), q.type + " " + q.id)
            << '"' << q.query << "\" begins with " << rows.front().at("name") << "; rows: " << rows.dump().substr(0, 400);
    }
}

TEST(SearchRows, NameEachRowAndASubfiltersValue)
{
    const Json cost = rowsFor("4-cost").front();
    EXPECT_EQ(cost, Json::parse(R"({"type":"subfilter","id":"cost-4","name":"4-cost","value":4})"));
    const Json tier = rowsFor("prism").front();
    EXPECT_EQ(tier.at("value"), "prismatic");
    EXPECT_EQ(rowsFor("settings").front(), Json::parse(R"({"type":"command","id":"settings","name":"Settings"})"));
    EXPECT_EQ(rowsFor("ahri").front(), Json::parse(R"({"type":"champion","id":"tft16_ahri","name":"Ahri"})"));
}

TEST(SearchRows, FollowTheScope)
{
    const Json items = rowsFor("ie", "--scope items");
    ASSERT_FALSE(items.empty());
    for (const Json& row : items) EXPECT_EQ(row.at("type"), "item") << row.dump();
    EXPECT_EQ(describe(items.front()), "item tft_item_infinityedge");
    // Scope and command rows belong to scope "all"; a subfilter a query names shows in any scope.
    EXPECT_TRUE(rowsFor("settings", "--scope champions").empty());
    EXPECT_EQ(describe(rowsFor("3 cost", "--scope champions").front()), "subfilter cost-3");
}

} // namespace
