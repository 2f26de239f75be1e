#include "search_chrome.h"

#include "record.h"
#include "scope_suggestions.h"
#include "search_scope.h"
#include "stat_presentation.h"
#include "team_code.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace qorvid::palette {

namespace {

constexpr std::string_view addCompFill = "#00c950";
constexpr std::string_view addCompText = "#05df72";
constexpr double badgeFillOpacity = 0.2;

constexpr std::string_view scopeChipFill = "#2b7fff";
constexpr std::string_view scopeChipText = "#8ec5ff";

// A cost chip's fill: its colour at alpha 0x20 of 0xFF.
constexpr double costChipFillOpacity = 0x20 / 255.0;

struct TierColour {
    std::string_view tier;
    std::string_view colour;
};
constexpr std::array<TierColour, 3> tierColours{{
    {"silver", "rgb(181, 181, 181)"},
    {"gold", "rgb(234, 179, 8)"},
    {"prismatic", "rgb(168, 85, 247)"},
}};

std::array<unsigned, 3> channelsOf(std::string_view colour)
{
    std::array<unsigned, 3> rgb{0, 0, 0};
    const std::string text(colour);
    if (colour.starts_with('#') && colour.size() == 7)
        std::sscanf(text.c_str() + 1, "%2x%2x%2x", &rgb[0], &rgb[1], &rgb[2]);
    else
        std::sscanf(text.c_str(), "rgb(%u, %u, %u)", &rgb[0], &rgb[1], &rgb[2]);
    return rgb;
}

} // namespace

std::string qmlColour(std::string_view colour, double opacity)
{
    const std::array<unsigned, 3> rgb = channelsOf(colour);
    const int alpha = static_cast<int>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255));
    char out[10];
    std::snprintf(out, sizeof out, "#%02x%02x%02x%02x", alpha, rgb[0], rgb[1], rgb[2]);
    return out;
}

std::optional<SearchBadge> searchBadge(std::string_view query, std::string_view scope)
{
    if (data::isTeamCode(query))
        return SearchBadge{{"Add Comp", qmlColour(addCompFill, badgeFillOpacity), qmlColour(addCompText)}, "Enter"};
    if (query.empty() || scope != state::scope::all) return std::nullopt;
    const auto suggestions = state::suggestScopes(query);
    if (suggestions.empty()) return std::nullopt;
    const state::ScopeSuggestionRow& best = *suggestions.front().row;
    return SearchBadge{{std::string(best.label), qmlColour(best.colours.fill, best.colours.fillOpacity),
                        qmlColour(best.colours.text)},
                       "Tab"};
}

std::string scopeLabel(std::string_view scope)
{
    for (const state::ScopeSuggestionRow& row : state::scopeSuggestionRows())
        if (row.scope == scope) return std::string(row.label);
    return data::capitalized(scope);
}

std::string subfilterColour(const state::Subfilter& subfilter)
{
    if (const int* cost = std::get_if<int>(&subfilter.value())) return data::costColor(*cost);
    const std::string& tier = std::get<std::string>(subfilter.value());
    for (const TierColour& t : tierColours)
        if (t.tier == tier) return std::string(t.colour);
    return std::string(tierColours.front().colour);
}

std::optional<FilterBar> filterBar(std::string_view scope, const std::optional<state::Subfilter>& subfilter)
{
    const bool scoped = scope != state::scope::all;
    if (!scoped && !subfilter) return std::nullopt;
    FilterBar bar;
    if (scoped) bar.scope = Chip{scopeLabel(scope), qmlColour(scopeChipFill, badgeFillOpacity), qmlColour(scopeChipText)};
    if (subfilter) {
        const std::string colour = subfilterColour(*subfilter);
        if (const int* cost = std::get_if<int>(&subfilter->value()))
            bar.subfilter = Chip{std::to_string(*cost) + "-cost", qmlColour(colour, costChipFillOpacity), qmlColour(colour)};
        else
            bar.subfilter = Chip{std::get<std::string>(subfilter->value()), qmlColour(colour, badgeFillOpacity), qmlColour(colour)};
    }
    bar.clearKeycap = subfilter ? "Backspace" : "ESC";
    return bar;
}

} // namespace qorvid::palette
