#include "palette/rows/row_kind.h"

namespace qorvid::palette {

std::string_view rowKindName(RowKind kind) { return data::recordKindName(kind); }

std::optional<RowKind> rowKindOf(std::string_view name) { return data::recordKindNamed(name); }

} // namespace qorvid::palette
