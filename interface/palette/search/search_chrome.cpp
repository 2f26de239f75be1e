#include "palette/search/search_chrome.h"

#include "data/record.h"
#include "data/team_code.h"
#include "palette/rows/row_styles.h"
#include "state/scope_suggestions.h"
#include "state/search_scope.h"


namespace qorvid::palette {

namespace {

using styles::qmlColor;

constexpr std::string_view addCompFill = "#00c950";
constexpr std::string_view addCompText = "#05df72";
constexpr double opaque = 1.0;
constexpr double badgeFillOpacity = 0.2;

constexpr std::string_view scopeChipFill = "#2b7fff";
constexpr std::string_view scopeChipText = "#8ec5ff";

// A cost chip's fill: its colour at alpha 0x20 of 0xFF.
constexpr double costChipFillOpacity = 0x20 / 255.0;

} // namespace

std::optional<SearchBadge> searchBadge(std::string_view query, std::string_view scope)
{
    if (data::isTeamCode(query))
        return SearchBadge{{"Add Comp", qmlColor(addCompFill, badgeFillOpacity), qmlColor(addCompText, opaque)}, "Enter"};
    if (query.empty() || scope != state::scope::all) return std::nullopt;
    const auto suggestions = state::suggestScopes(query);
    if (suggestions.empty()) return std::nullopt;
    const state::ScopeSuggestionRow& best = *suggestions.front().row;
    return SearchBadge{{std::string(best.label), qmlColor(best.colours.fill, best.colours.fillOpacity),
                        qmlColor(best.colours.text, opaque)},
                       "Tab"};
}

std::string scopeLabel(std::string_view scope)
{
    for (const state::ScopeSuggestionRow& row : state::scopeSuggestionRows())
        if (row.scope == scope) return std::string(row.label);
    return data::capitalized(scope);
}

std::optional<FilterBar> filterBar(std::string_view scope, const std::optional<state::Subfilter>& subfilter)
{
    const bool scoped = scope != state::scope::all;
    if (!scoped && !subfilter) return std::nullopt;
    FilterBar bar;
    if (scoped) bar.scope = Chip{scopeLabel(scope), qmlColor(scopeChipFill, badgeFillOpacity), qmlColor(scopeChipText, opaque)};
    if (subfilter) {
        const std::string colour = styles::subfilterColor(*subfilter);
        if (const int* cost = std::get_if<int>(&subfilter->value()))
            bar.subfilter = Chip{std::to_string(*cost) + "-cost", qmlColor(colour, costChipFillOpacity), qmlColor(colour, opaque)};
        else
            bar.subfilter = Chip{std::get<std::string>(subfilter->value()), qmlColor(colour, badgeFillOpacity), qmlColor(colour, opaque)};
    }
    bar.clearKeycap = subfilter ? "Backspace" : "ESC";
    return bar;
}

} // namespace qorvid::palette
