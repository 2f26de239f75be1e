#pragma once

#include "data/json.h"
#include "state/app_snapshot.h"

#include <optional>
#include <string>

namespace qorvid::state {

// The AppStore's entry in the local storage.
inline constexpr std::string_view appStorageKey = "qorvid-storage";
inline constexpr int appStorageVersion = 3;

// The persisted fields of a snapshot, in their stored order: favorites, recentSearches, customComps,
// onboardingTasks, onboardingCelebrationShown, activeTab.
data::Json persistedFields(const AppSnapshot& snapshot);

// Shallow merge of a stored state into a snapshot: each persisted field present in `stored` replaces the
// snapshot's value as a whole; absent fields keep theirs. A field of the wrong JSON type is not taken
// (stored text is parsed, never trusted), and list entries that are not objects or are beyond the stored
// bounds (isWithinStoredBounds) are left out. Answers how many entries were left out.
std::size_t mergePersistedFields(AppSnapshot& snapshot, const data::Json& stored);

// The JSON text of a snapshot's persisted fields, serialized again only when one of them changed (a
// keystroke rewrites the stored value without serializing the lists again).
class PersistedFieldsText {
public:
    const std::string& of(const AppSnapshot& snapshot);

private:
    struct Key {
        const void* favorites = nullptr;
        const void* recentSearches = nullptr;
        const void* customComps = nullptr;
        const void* onboardingTasks = nullptr;
        bool onboardingCelebrationShown = false;
        std::string activeTab;
        bool operator==(const Key&) const = default;
    };
    std::optional<Key> key_;
    std::string text_;
};

} // namespace qorvid::state
