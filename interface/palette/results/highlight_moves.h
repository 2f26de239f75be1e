#pragma once

#include "palette/results/list_entries.h"

#include <optional>
#include <string_view>

// Where the highlight goes in the result list. Positions are entry indexes; only selectable entries
// take the highlight, and no move wraps around at either end.
namespace qorvid::palette::highlight {

std::optional<int> first(const ListEntries& entries);
std::optional<int> last(const ListEntries& entries);
// The next or previous row; the same row at the end of the list.
int next(const ListEntries& entries, int from);
int previous(const ListEntries& entries, int from);
// The first row of the next group, or of the group before the current one; the same row when there is none.
int nextGroup(const ListEntries& entries, int from);
int previousGroup(const ListEntries& entries, int from);
// The first row whose value is `value`.
std::optional<int> find(const ListEntries& entries, std::string_view value);

} // namespace qorvid::palette::highlight
