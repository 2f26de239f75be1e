#include "palette/rows/row_kind.h"

#include <array>
#include <utility>

namespace qorvid::palette {

namespace {
constexpr std::array<std::pair<RowKind, std::string_view>, 7> kindNames{{
    {RowKind::Champion, "champion"},
    {RowKind::Item, "item"},
    {RowKind::Augment, "augment"},
    {RowKind::Trait, "trait"},
    {RowKind::Comp, "comp"},
    {RowKind::GameInfo, "gameinfo"},
    {RowKind::Resource, "resource"},
}};
} // namespace

std::string_view rowKindName(RowKind kind)
{
    for (const auto& [k, name] : kindNames)
        if (k == kind) return name;
    return {};
}

std::optional<RowKind> rowKindOf(std::string_view name)
{
    for (const auto& [kind, n] : kindNames)
        if (n == name) return kind;
    return std::nullopt;
}

} // namespace qorvid::palette
