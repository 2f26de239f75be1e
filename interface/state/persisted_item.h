#pragma once

#include "data/json.h"
#include "state/key_value_storage.h"

#include <optional>
#include <string>
#include <string_view>

namespace qorvid::state {

// One store's place in the local storage: a key whose value is the JSON text
// {"state": <persisted fields>, "version": <schema version>}.
class PersistedItem {
public:
    struct Stored {
        data::Json state;               // the stored "state" member; an empty object when it is not an object
        std::optional<double> version;  // the stored "version" member when it is a number
    };

    PersistedItem(KeyValueStorage& storage, std::string key, int version);

    const std::string& key() const { return key_; }
    int version() const { return version_; }

    // Reads the stored value; done once, when the store is created. Nothing when there is no value, or
    // when it is not a JSON object whose "state", if present, is an object: such a value is kept aside
    // (keepAside) before the defaults stand. When the storage cannot be read at all it is taken as
    // unavailable: every later write is dropped with a console warning.
    std::optional<Stored> restore();

    // Keeps the stored value aside because it could not be used whole (`problem` says why), so the next
    // write loses nothing. When no copy can be made, the item is taken as unavailable instead.
    void keepAside(const std::string& problem);

    // Replaces the stored value with the given persisted fields (JSON text of an object).
    void write(std::string_view stateText);

private:
    KeyValueStorage& storage_;
    std::string key_;
    int version_;
    bool available_ = true;
};

} // namespace qorvid::state
