#pragma once

#include "data/set_data.h"
#include "state/app_records.h"
#include "state/search_scope.h"
#include "state/subfilter.h"

#include <memory>
#include <optional>
#include <string>

namespace qorvid::state {

// One state of the AppStore, never changed once published: every action builds the next snapshot, and
// the lists it changes are rebuilt while untouched lists are shared with the previous snapshot, so a
// view can tell what changed by comparing pointers. Lists are never null.
struct AppSnapshot {
    data::SetDataPtr data;                      // none until start-up has loaded it
    long long lastUpdate = 0;                   // when `data` was last refreshed; 0 means never
    long long activeSet = 16;                   // set number of the loaded data
    bool isVisible = false;
    long long selectedIndex = 0;                // reset to 0 on every query change
    std::optional<std::string> expandedId;
    std::string query;
    SearchScope searchScope{scope::all};
    std::string activeTab{"comps"};             // persisted
    std::optional<Subfilter> activeSubfilter;
    RecordPtr selectedItem;                     // the record in the detail view; none shows the result list
    RecordsPtr favorites;                       // persisted; newest first, no limit
    RecordsPtr recentSearches;                  // persisted; newest first, at most maxRecentSearches
    RecordsPtr customComps;                     // persisted; newest first
    RecordsPtr onboardingTasks;                 // persisted; the first-use checklist
    bool onboardingCelebrationShown = false;    // persisted
};

using AppSnapshotPtr = std::shared_ptr<const AppSnapshot>;

inline constexpr std::size_t maxRecentSearches = 10;

} // namespace qorvid::state
