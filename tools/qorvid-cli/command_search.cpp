#include "data/trait_type.h"
#include "qorvid-cli/cli_data.h"
#include "qorvid-cli/cli_error.h"
#include "qorvid-cli/commands.h"
#include "state/app_store.h"
#include "state/memory_storage.h"
#include "state/scoped_search.h"
#include "state/search_rows.h"

#include <charconv>

namespace qorvid::cli {

namespace {

data::Json hitsJson(const state::SearchHits& hits, bool ranked)
{
    data::Json list = data::Json::array();
    for (const state::SearchHit& hit : hits) {
        const data::Json& record = hit.record();
        list.push_back({{"id", record.value("id", data::Json())},
                        {"name", hit.view->name},
                        {"score", ranked ? data::Json(hit.score) : data::Json()}});
    }
    return list;
}

// One row of the palette's list: what it is, its id and name, and a subfilter's value.
data::Json rowJson(const state::SearchRow& row, std::optional<data::RecordKind> kind)
{
    if (const state::SubfilterSuggestionRow* subfilter = row.subfilterSuggestion) {
        const data::Json value = subfilter->subfilter.toJson().at("value");
        const std::string id = std::string(subfilter->subfilter.type()) + "-"
            + (value.is_string() ? value.get<std::string>() : value.dump());
        return {{"type", "subfilter"}, {"id", id}, {"name", subfilter->label}, {"value", value}};
    }
    if (const state::ScopeSuggestionRow* scope = row.scopeSuggestion)
        return {{"type", "scope"}, {"id", scope->scope}, {"name", scope->label}};
    if (const state::PaletteCommand* command = row.command)
        return {{"type", "command"}, {"id", command->value}, {"name", command->label}};
    const data::Json& record = row.hit->record();
    return {{"type", data::recordKindName(*kind)}, {"id", record.value("id", data::Json())}, {"name", row.hit->view->name}};
}

data::Json rowsJson(std::string_view query, std::string_view scope, const state::SearchResults& lists)
{
    data::Json rows = data::Json::array();
    for (const state::SearchRowGroup& group : state::searchRows({query, scope, lists}))
        for (const state::SearchRow& row : group.rows) rows.push_back(rowJson(row, group.recordKind()));
    return rows;
}

state::SearchScope scopeOption(const CliArgs& args)
{
    const std::string scope = args.option("scope").value_or(std::string(state::scope::all));
    if (!state::isSearchScope(scope)) throw CliError("unknown scope " + scope);
    return scope;
}

std::optional<state::Subfilter> subfilterOption(const CliArgs& args)
{
    const auto cost = args.option("cost");
    const auto tier = args.option("tier");
    const auto traitType = args.option("trait-type");
    if ((cost ? 1 : 0) + (tier ? 1 : 0) + (traitType ? 1 : 0) > 1)
        throw CliError("give one of --cost, --tier and --trait-type");
    if (cost) {
        int value = 0;
        const auto [end, error] = std::from_chars(cost->data(), cost->data() + cost->size(), value);
        if (error != std::errc() || end != cost->data() + cost->size() || value < 1 || value > 5)
            throw CliError("--cost takes a whole number from 1 to 5");
        return state::Subfilter::cost(value);
    }
    if (tier) {
        if (*tier != "silver" && *tier != "gold" && *tier != "prismatic")
            throw CliError("--tier takes silver, gold or prismatic");
        return state::Subfilter::tier(*tier);
    }
    if (traitType) {
        if (data::traitTypeLabel(*traitType).empty()) throw CliError("--trait-type takes origin, class, unique or teamup");
        return state::Subfilter::traitType(*traitType);
    }
    return std::nullopt;
}

} // namespace

void runSearch(const std::vector<std::string>& arguments, std::ostream& out)
{
    std::vector<std::string> flags = setDataFlags;
    flags.push_back("rows");
    const CliArgs args(arguments, {"data", "scope", "cost", "tier", "trait-type"}, flags);
    if (args.positional().size() > 1) throw CliError("expected at most one QUERY");
    const std::string query = args.positional().empty() ? std::string() : args.positional().front();
    const state::SearchScope scope = scopeOption(args);
    const std::optional<state::Subfilter> subfilter = subfilterOption(args);

    // The same path the palette takes: the store's state through the scoped search.
    state::MemoryStorage storage;
    const state::SystemClock clock;
    state::AppStore store(storage, clock);
    store.setData(loadSetData(args));
    store.setSearchScope(scope);
    store.setActiveSubfilter(subfilter);
    store.setQuery(query);
    state::ScopedSearch search;
    const state::ScopedSearchResultsPtr results = search.resultsFor(*store.state());

    const state::SearchResults& lists = results->lists;
    if (args.flag("rows")) {
        out << rowsJson(query, scope, lists).dump(2) << '\n';
        return;
    }
    const bool ranked = results->ranked;
    const data::Json json = {
        {"champions", hitsJson(lists.champions, ranked)}, {"items", hitsJson(lists.items, ranked)},
        {"augments", hitsJson(lists.augments, ranked)},   {"traits", hitsJson(lists.traits, ranked)},
        {"comps", hitsJson(lists.comps, ranked)},         {"gameInfo", hitsJson(lists.gameInfo, ranked)},
        {"resources", hitsJson(lists.resources, ranked)},
    };
    out << json.dump(2) << '\n';
}

} // namespace qorvid::cli
