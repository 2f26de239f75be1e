#pragma once

#include "data/result.h"

#include <optional>
#include <string>

namespace qorvid::state {

// The interface's persistent local storage: string keys to string values, surviving restarts. Reading is
// synchronous; a change is visible to the next read at once, whenever it reaches the disk.
class KeyValueStorage {
public:
    // The value under a key, nothing when there is none, or an error when the storage cannot be read.
    using Read = data::Result<std::optional<std::string>>;

    virtual ~KeyValueStorage() = default;

    virtual Read get(const std::string& key) const = 0;
    virtual void set(const std::string& key, std::string value) = 0;
    virtual void remove(const std::string& key) = 0;
    // Removes every key (the settings view's "Clear Local Storage").
    virtual void clear() = 0;
    // Keeps a copy of the value under `key` where no later change overwrites it, because the value could
    // not be used (`problem` says why), and tells the player. Answers where the copy is, or why none
    // could be made.
    virtual data::Result<std::string> keepAside(const std::string& key, const std::string& problem) = 0;
};

} // namespace qorvid::state
