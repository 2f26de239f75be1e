#pragma once

#include "data/record_kind.h"

#include <optional>
#include <string_view>

namespace qorvid::palette {

// The kind of a result row: which group of the search results it is listed in.
using RowKind = data::RecordKind;

// "champion", "item", "augment", "trait", "comp", "gameinfo", "resource": the names QML uses.
std::string_view rowKindName(RowKind kind);
std::optional<RowKind> rowKindOf(std::string_view name);

} // namespace qorvid::palette
