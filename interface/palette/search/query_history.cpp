#include "palette/search/query_history.h"

#include <algorithm>

namespace qorvid::palette {

bool QueryHistory::walking(const std::string& field) const
{
    return position_ >= 0 && entries_[static_cast<std::size_t>(position_)] == field;
}

bool QueryHistory::takesKey(bool older, const std::string& field) const
{
    return walking(field) || (older && field.empty());
}

std::optional<std::string> QueryHistory::older(const std::vector<std::string>& recent, const std::string& field)
{
    if (!walking(field)) {
        position_ = -1;
        entries_.clear();
        for (const std::string& entry : recent)
            if (entry != field && std::find(entries_.begin(), entries_.end(), entry) == entries_.end())
                entries_.push_back(entry);
        typed_ = field;
    }
    if (position_ + 1 >= static_cast<int>(entries_.size())) return std::nullopt;
    return entries_[static_cast<std::size_t>(++position_)];
}

std::optional<std::string> QueryHistory::newer(const std::string& field)
{
    if (!walking(field)) {
        forget();
        return std::nullopt;
    }
    --position_;
    return position_ < 0 ? typed_ : entries_[static_cast<std::size_t>(position_)];
}

void QueryHistory::forget()
{
    position_ = -1;
}

} // namespace qorvid::palette
