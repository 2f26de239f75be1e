#pragma once

#include "state/key_value_storage.h"

#include <map>

namespace qorvid::state {

// A storage that lives as long as the process: for the command-line tool and for tests of the stores.
class MemoryStorage final : public KeyValueStorage {
public:
    Read get(const std::string& key) const override;
    void set(const std::string& key, std::string value) override;
    void remove(const std::string& key) override;
    void clear() override;
    // The copy goes under the key followed by keptAsideSuffix.
    data::Result<std::string> keepAside(const std::string& key, const std::string& problem) override;
    static constexpr std::string_view keptAsideSuffix = ".unreadable";

private:
    std::map<std::string, std::string, std::less<>> values_;
};

} // namespace qorvid::state
