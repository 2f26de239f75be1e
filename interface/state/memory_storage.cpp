#include "state/memory_storage.h"

namespace qorvid::state {

MemoryStorage::Read MemoryStorage::get(const std::string& key) const
{
    const auto found = values_.find(key);
    return Read::success(found == values_.end() ? std::nullopt : std::optional<std::string>(found->second));
}

void MemoryStorage::set(const std::string& key, std::string value) { values_.insert_or_assign(key, std::move(value)); }

void MemoryStorage::remove(const std::string& key) { values_.erase(key); }

void MemoryStorage::clear() { values_.clear(); }

data::Result<std::string> MemoryStorage::keepAside(const std::string& key, const std::string& /*problem*/)
{
    const auto found = values_.find(key);
    if (found == values_.end()) return data::Result<std::string>::failure("there is no value under " + key);
    std::string asideKey = key + std::string(keptAsideSuffix);
    values_.insert_or_assign(asideKey, found->second);
    return data::Result<std::string>::success(std::move(asideKey));
}

} // namespace qorvid::state
