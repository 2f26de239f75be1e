#include "palette/rows/row_kind.h"

namespace qorvid::palette {

static_assert(RowKinds::Champion == static_cast<int>(RowKind::Champion) && RowKinds::Item == static_cast<int>(RowKind::Item)
    && RowKinds::Augment == static_cast<int>(RowKind::Augment) && RowKinds::Trait == static_cast<int>(RowKind::Trait)
    && RowKinds::Comp == static_cast<int>(RowKind::Comp) && RowKinds::GameInfo == static_cast<int>(RowKind::GameInfo)
    && RowKinds::Resource == static_cast<int>(RowKind::Resource));

std::string_view rowKindName(RowKind kind) { return data::recordKindName(kind); }

RowKinds::Kind qmlRowKind(RowKind kind) { return static_cast<RowKinds::Kind>(kind); }

std::optional<RowKind> rowKindOf(RowKinds::Kind kind)
{
    if (kind < RowKinds::Champion || kind > RowKinds::Resource) return std::nullopt;
    return static_cast<RowKind>(kind);
}

} // namespace qorvid::palette
