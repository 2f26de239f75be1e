#include "qorvid-cli/commands.h"
#include "state/scope_suggestions.h"
#include "state/subfilter_suggestions.h"

namespace qorvid::cli {

void runSuggest(const std::vector<std::string>& arguments, std::ostream& out)
{
    const CliArgs args(arguments, {});
    const std::string& query = args.single("QUERY");
    data::Json scopes = data::Json::array();
    for (const state::ScopeSuggestion& suggestion : state::suggestScopes(query))
        scopes.push_back({{"scope", suggestion.row->scope}, {"label", suggestion.row->label}, {"score", suggestion.score}});
    data::Json subfilters = data::Json::array();
    for (const state::SubfilterSuggestion& suggestion : state::suggestSubfilters(query)) {
        data::Json entry = suggestion.row->subfilter.toJson();
        entry["label"] = suggestion.row->label;
        entry["score"] = suggestion.score;
        subfilters.push_back(std::move(entry));
    }
    out << data::Json{{"scopes", std::move(scopes)}, {"subfilters", std::move(subfilters)}}.dump(2) << '\n';
}

} // namespace qorvid::cli
