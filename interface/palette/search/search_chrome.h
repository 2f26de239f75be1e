#pragma once

#include "state/pasted_team_code.h"
#include "state/subfilter.h"

#include <optional>
#include <string>
#include <string_view>

// What the search row's badge and the filter bar show for a query, a scope and a subfilter.
namespace qorvid::palette {

// A pill with colors in QML's "#aarrggbb" form.
struct Chip {
    std::string text;
    std::string fill;
    std::string textColor;
    bool operator==(const Chip&) const = default;
};

// The badge right of the search field: "Add Comp" with the keycap "Enter" for a pasted team code that
// can be saved (none for any other pasted code); otherwise, for a query in scope "all", the best scope
// suggestion's label in its colors with the keycap "Tab"; otherwise none.
struct SearchBadge {
    Chip chip;
    std::string keycap;
    bool operator==(const SearchBadge&) const = default;
};
std::optional<SearchBadge> searchBadge(std::string_view query, std::string_view scope,
                                       const std::optional<state::PastedCode>& pasted);

// The filter bar, shown while the scope is not "all" or a subfilter is active: "Filtering:", the
// scope chip, the subfilter chip, and the "Clear filter" button with its keycap ("Backspace" with a
// subfilter, else "ESC").
struct FilterBar {
    std::optional<Chip> scope;
    std::optional<Chip> subfilter;
    std::string clearKeycap;
    bool operator==(const FilterBar&) const = default;
};
std::optional<FilterBar> filterBar(std::string_view scope, const std::optional<state::Subfilter>& subfilter);

// A scope as the player reads it: the label of its tab or suggestion ("Game Info"), else the value with
// its first letter in upper case ("System").
std::string scopeLabel(std::string_view scope);

} // namespace qorvid::palette
