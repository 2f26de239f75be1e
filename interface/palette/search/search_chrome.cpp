#include "palette/search/search_chrome.h"

#include "data/named_colors.h"
#include "data/record.h"
#include "data/trait_type.h"
#include "palette/rows/row_styles.h"
#include "state/scope_suggestions.h"
#include "state/search_scope.h"

namespace qorvid::palette {

namespace {

using styles::qmlColor;

constexpr std::string_view addCompFill = colors::green500;
constexpr std::string_view addCompText = colors::green400;
constexpr double opaque = 1.0;
constexpr double badgeFillOpacity = 0.2;

constexpr std::string_view scopeChipFill = colors::blue500;
constexpr std::string_view scopeChipText = colors::blue300;

// A cost chip's fill: its color at alpha 0x20 of 0xFF.
constexpr double costChipFillOpacity = 0x20 / 255.0;

// A tier chip reads as stored ("silver"); a trait type as the player reads it ("Team-up").
std::string chipText(const state::Subfilter& subfilter)
{
    const std::string& value = std::get<std::string>(subfilter.value());
    if (subfilter.kind() == state::Subfilter::Kind::TraitType) return std::string(data::traitTypeLabel(value));
    return value;
}

} // namespace

std::optional<SearchBadge> searchBadge(std::string_view query, std::string_view scope,
                                       const std::optional<state::PastedCode>& pasted)
{
    if (pasted) {
        if (pasted->verdict != state::PastedCodeVerdict::Savable) return std::nullopt;
        return SearchBadge{{"Add Comp", qmlColor(addCompFill, badgeFillOpacity), qmlColor(addCompText, opaque)}, "Enter"};
    }
    if (query.empty() || scope != state::scope::all) return std::nullopt;
    const auto suggestions = state::suggestScopes(query);
    if (suggestions.empty()) return std::nullopt;
    const state::ScopeSuggestionRow& best = *suggestions.front().row;
    return SearchBadge{{std::string(best.label), qmlColor(best.colors.fill, best.colors.fillOpacity),
                        qmlColor(best.colors.text, opaque)},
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
        const std::string color = styles::subfilterColor(*subfilter);
        if (const int* cost = std::get_if<int>(&subfilter->value()))
            bar.subfilter = Chip{std::to_string(*cost) + "-cost", qmlColor(color, costChipFillOpacity), qmlColor(color, opaque)};
        else
            bar.subfilter = Chip{chipText(*subfilter), qmlColor(color, badgeFillOpacity), qmlColor(color, opaque)};
    }
    bar.clearKeycap = subfilter ? "Backspace" : "ESC";
    return bar;
}

} // namespace qorvid::palette
