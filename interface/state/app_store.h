#pragma once

#include "state/app_snapshot.h"
#include "state/app_store_persistence.h"
#include "state/clock.h"
#include "state/key_value_storage.h"
#include "state/onboarding_tasks.h"
#include "state/persisted_item.h"
#include "state/store_listeners.h"
#include "state/tabs.h"

#include <optional>
#include <string>
#include <string_view>

namespace qorvid::state {

// The interface's application state: the loaded set data, the palette's search state, the record in the
// detail view and the player's own collections. Every change goes through one of the actions below, in
// which the store builds the next snapshot, writes its persisted fields to the local storage, and then
// calls every listener with (new, previous). All on the interface's one thread.
class AppStore {
public:
    using Listener = StoreListeners<AppSnapshot>::Listener;

    // Restores the persisted fields from `storage` (under "qorvid-storage") before returning.
    // `platformName` decides the modifier key in the first-use task labels.
    AppStore(KeyValueStorage& storage, const Clock& clock, std::string_view platformName = currentPlatformName());

    AppStore(const AppStore&) = delete;
    AppStore& operator=(const AppStore&) = delete;

    const AppSnapshotPtr& state() const { return current_; }
    [[nodiscard]] StoreSubscription subscribe(Listener listener) { return listeners_.add(std::move(listener)); }

    // The actions, each one change unless said otherwise.
    void setData(data::SetDataPtr data, std::optional<long long> timestamp = std::nullopt);
    void setVisible(bool visible);
    void setSelectedIndex(long long index);
    void setExpanded(std::optional<std::string> id);
    void setQuery(std::string query);                              // also resets selectedIndex to 0
    void setSearchScope(SearchScope scope);                        // leaves the active tab alone
    void setActiveSubfilter(std::optional<Subfilter> subfilter);
    void setSelectedItem(RecordPtr record);
    void toggleFavorite(RecordPtr entry);       // removes every entry with its id, or adds it first and completes "favorite_item"
    void addRecentSearch(RecordPtr entry);      // moves or adds it first, keeping at most maxRecentSearches
    void clearRecentSearches();
    void addCustomComp(RecordPtr comp);         // first in the list
    void replaceCustomComp(RecordPtr comp);     // in its place, by id; nothing when no comp has its id
    void removeCustomComp(std::string_view id);
    void renameCustomComp(std::string_view id, std::string name);
    void completeOnboardingTask(std::string_view id);
    void dismissOnboardingTask(std::string_view id);
    void resetOnboarding();
    void setOnboardingCelebrationShown();
    // The player's own data back at the defaults: favorites, recent searches, saved comps, the first-use
    // checklist and the active tab. The set data, the query and the view stay.
    void resetPlayerData();
    void setActiveTab(std::string id);          // two changes for a tab id: the tab, then its scope
    void cycleTab(TabDirection direction);      // tab and scope in one change

private:
    template <typename Edit>
    void change(Edit&& edit);
    void persist();

    std::string platformName_;
    const Clock& clock_;
    PersistedItem storage_;
    PersistedFieldsText persistedText_;
    AppSnapshotPtr current_;
    StoreListeners<AppSnapshot> listeners_;
};

} // namespace qorvid::state
