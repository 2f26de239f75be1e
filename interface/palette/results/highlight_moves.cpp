#include "palette/results/highlight_moves.h"

#include <algorithm>

namespace qorvid::palette::highlight {

namespace {
int count(const ListEntries& entries) { return static_cast<int>(entries.size()); }
bool isRow(const ListEntries& entries, int index) { return entries[static_cast<std::size_t>(index)].selectable(); }
int groupOf(const ListEntries& entries, int index) { return entries[static_cast<std::size_t>(index)].group; }
} // namespace

std::optional<int> first(const ListEntries& entries)
{
    for (int i = 0; i < count(entries); ++i)
        if (isRow(entries, i)) return i;
    return std::nullopt;
}

std::optional<int> last(const ListEntries& entries)
{
    for (int i = count(entries) - 1; i >= 0; --i)
        if (isRow(entries, i)) return i;
    return std::nullopt;
}

int next(const ListEntries& entries, int from)
{
    for (int i = from + 1; i < count(entries); ++i)
        if (isRow(entries, i)) return i;
    return from;
}

int previous(const ListEntries& entries, int from)
{
    for (int i = std::min(from, count(entries)) - 1; i >= 0; --i)
        if (isRow(entries, i)) return i;
    return from;
}

int nextGroup(const ListEntries& entries, int from)
{
    if (from < 0 || from >= count(entries)) return from;
    const int group = groupOf(entries, from);
    for (int i = from + 1; i < count(entries); ++i)
        if (isRow(entries, i) && groupOf(entries, i) != group) return i;
    return from;
}

int previousGroup(const ListEntries& entries, int from)
{
    if (from < 0 || from >= count(entries)) return from;
    const int group = groupOf(entries, from);
    int target = -1;
    for (int i = from - 1; i >= 0; --i) {
        if (!isRow(entries, i) || groupOf(entries, i) == group) continue;
        if (target >= 0 && groupOf(entries, i) != groupOf(entries, target)) break;
        target = i; // walks up to the first row of the previous group
    }
    return target >= 0 ? target : from;
}

std::optional<int> find(const ListEntries& entries, std::string_view value)
{
    if (value.empty()) return std::nullopt;
    for (int i = 0; i < count(entries); ++i)
        if (isRow(entries, i) && entries[static_cast<std::size_t>(i)].value == value) return i;
    return std::nullopt;
}

} // namespace qorvid::palette::highlight
