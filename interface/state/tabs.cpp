#include "state/tabs.h"

namespace qorvid::state {

std::optional<std::size_t> tabIndex(std::string_view id)
{
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i].id == id) return i;
    return std::nullopt;
}

const Tab& neighborTab(std::string_view id, TabDirection direction)
{
    // An unknown id counts as position -1, so stepping works out as it does for a position before the first.
    const long long count = static_cast<long long>(tabs.size());
    const auto index = tabIndex(id);
    const long long position = index ? static_cast<long long>(*index) : -1;
    const long long step = direction == TabDirection::forward ? 1 : -1;
    return tabs[static_cast<std::size_t>(((position + step) % count + count) % count)];
}

} // namespace qorvid::state
