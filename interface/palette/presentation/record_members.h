#pragma once

#include "data/json.h"

#include <string_view>

// Members of a record that the row and portrait presenters read beyond data/record.h's accessors.
namespace qorvid::palette {

// The member `key` of an object, or null when it is absent or the record is not an object.
inline const data::Json* memberOf(const data::Json& record, std::string_view key)
{
    if (!record.is_object()) return nullptr;
    const auto it = record.find(key);
    return it == record.end() ? nullptr : &*it;
}

// True only for a boolean member that is true ("unlockable", "isRadiant").
inline bool isTrue(const data::Json& record, std::string_view key)
{
    const data::Json* value = memberOf(record, key);
    return value && value->is_boolean() && value->get<bool>();
}

} // namespace qorvid::palette
