#include "state/app_store.h"

#include "data/record.h"
#include "state/app_store_migration.h"

#include <algorithm>

namespace qorvid::state {

namespace {

AppSnapshot defaultSnapshot(std::string_view platformName)
{
    AppSnapshot snapshot;
    const RecordsPtr empty = shareRecords({});
    snapshot.favorites = empty;
    snapshot.recentSearches = empty;
    snapshot.customComps = empty;
    snapshot.onboardingTasks = defaultOnboardingTasks(platformName);
    return snapshot;
}

bool hasId(const RecordPtr& record, std::string_view id) { return data::recordId(*record) == id; }

bool containsId(const Records& records, std::string_view id)
{
    return std::any_of(records.begin(), records.end(), [id](const RecordPtr& record) { return hasId(record, id); });
}

Records withoutId(const Records& records, std::string_view id)
{
    Records kept;
    kept.reserve(records.size());
    for (const RecordPtr& record : records)
        if (!hasId(record, id)) kept.push_back(record);
    return kept;
}

Records withFirst(RecordPtr first, const Records& rest)
{
    Records records;
    records.reserve(rest.size() + 1);
    records.push_back(std::move(first));
    records.insert(records.end(), rest.begin(), rest.end());
    return records;
}

// The list with `key` := value in every record with that id; the same list when none has it.
template <typename Value>
RecordsPtr withField(const RecordsPtr& records, std::string_view id, const char* key, const Value& value)
{
    if (!containsId(*records, id)) return records;
    Records changed;
    changed.reserve(records->size());
    for (const RecordPtr& record : *records) {
        if (!hasId(record, id)) {
            changed.push_back(record);
            continue;
        }
        data::Json copy = *record;
        copy[key] = value;
        changed.push_back(shareRecord(std::move(copy)));
    }
    return shareRecords(std::move(changed));
}

} // namespace

AppStore::AppStore(KeyValueStorage& storage, const Clock& clock, std::string_view platformName)
    : platformName_(platformName)
    , clock_(clock)
    , storage_(storage, std::string(appStorageKey), appStorageVersion)
{
    AppSnapshot snapshot = defaultSnapshot(platformName_);
    bool migrated = false;
    if (auto stored = storage_.restore()) {
        data::Json state = std::move(stored->state);
        if (stored->version && *stored->version != appStorageVersion) {
            state = migrateAppState(std::move(state), *stored->version, *snapshot.onboardingTasks);
            migrated = true;
        }
        if (const std::size_t leftOut = mergePersistedFields(snapshot, state))
            storage_.keepAside(std::to_string(leftOut) + " of its entries are not records or exceed the stored bounds");
    }
    current_ = std::make_shared<const AppSnapshot>(std::move(snapshot));
    if (migrated) persist();
}

template <typename Edit>
void AppStore::change(Edit&& edit)
{
    auto next = std::make_shared<AppSnapshot>(*current_);
    edit(*next);
    AppSnapshotPtr previous = std::exchange(current_, std::move(next));
    persist();
    listeners_.notify(current_, previous);
}

void AppStore::persist() { storage_.write(persistedText_.of(*current_)); }

void AppStore::setData(data::SetDataPtr data, std::optional<long long> timestamp)
{
    change([&](AppSnapshot& s) {
        if (data) s.activeSet = data->setNumber();
        s.data = std::move(data);
        s.lastUpdate = timestamp ? *timestamp : clock_.nowMs();
    });
}

void AppStore::setVisible(bool visible)
{
    change([&](AppSnapshot& s) { s.isVisible = visible; });
}

void AppStore::setSelectedIndex(long long index)
{
    change([&](AppSnapshot& s) { s.selectedIndex = index; });
}

void AppStore::setExpanded(std::optional<std::string> id)
{
    change([&](AppSnapshot& s) { s.expandedId = std::move(id); });
}

void AppStore::setQuery(std::string query)
{
    change([&](AppSnapshot& s) {
        s.query = std::move(query);
        s.selectedIndex = 0;
    });
}

void AppStore::setSearchScope(SearchScope scope)
{
    change([&](AppSnapshot& s) { s.searchScope = std::move(scope); });
}

void AppStore::setActiveSubfilter(std::optional<Subfilter> subfilter)
{
    change([&](AppSnapshot& s) { s.activeSubfilter = std::move(subfilter); });
}

void AppStore::setSelectedItem(RecordPtr record)
{
    change([&](AppSnapshot& s) { s.selectedItem = std::move(record); });
}

void AppStore::toggleFavorite(RecordPtr entry)
{
    change([&](AppSnapshot& s) {
        const std::string_view id = data::recordId(*entry);
        if (containsId(*s.favorites, id)) {
            s.favorites = shareRecords(withoutId(*s.favorites, id));
            return;
        }
        s.favorites = shareRecords(withFirst(std::move(entry), *s.favorites));
        s.onboardingTasks = withField(s.onboardingTasks, task::favoriteItem, "completed", true);
    });
}

void AppStore::addRecentSearch(RecordPtr entry)
{
    change([&](AppSnapshot& s) {
        Records recent = withFirst(entry, withoutId(*s.recentSearches, data::recordId(*entry)));
        if (recent.size() > maxRecentSearches) recent.resize(maxRecentSearches);
        s.recentSearches = shareRecords(std::move(recent));
    });
}

void AppStore::clearRecentSearches()
{
    change([&](AppSnapshot& s) { s.recentSearches = shareRecords({}); });
}

void AppStore::addCustomComp(RecordPtr comp)
{
    change([&](AppSnapshot& s) { s.customComps = shareRecords(withFirst(std::move(comp), *s.customComps)); });
}

void AppStore::replaceCustomComp(RecordPtr comp)
{
    change([&](AppSnapshot& s) {
        const std::string_view id = data::recordId(*comp);
        Records comps = *s.customComps;
        const auto same = std::find_if(comps.begin(), comps.end(), [&](const RecordPtr& c) { return data::recordId(*c) == id; });
        if (same == comps.end()) return;
        *same = std::move(comp);
        s.customComps = shareRecords(std::move(comps));
    });
}

void AppStore::removeCustomComp(std::string_view id)
{
    change([&](AppSnapshot& s) {
        if (containsId(*s.customComps, id)) s.customComps = shareRecords(withoutId(*s.customComps, id));
    });
}

void AppStore::renameCustomComp(std::string_view id, std::string name)
{
    change([&](AppSnapshot& s) { s.customComps = withField(s.customComps, id, "name", name); });
}

void AppStore::resetPlayerData()
{
    change([&](AppSnapshot& s) {
        AppSnapshot defaults = defaultSnapshot(platformName_);
        s.favorites = std::move(defaults.favorites);
        s.recentSearches = std::move(defaults.recentSearches);
        s.customComps = std::move(defaults.customComps);
        s.onboardingTasks = std::move(defaults.onboardingTasks);
        s.onboardingCelebrationShown = defaults.onboardingCelebrationShown;
        s.activeTab = std::move(defaults.activeTab);
    });
}

void AppStore::completeOnboardingTask(std::string_view id)
{
    change([&](AppSnapshot& s) { s.onboardingTasks = withField(s.onboardingTasks, id, "completed", true); });
}

void AppStore::dismissOnboardingTask(std::string_view id)
{
    change([&](AppSnapshot& s) { s.onboardingTasks = withField(s.onboardingTasks, id, "dismissed", true); });
}

void AppStore::resetOnboarding()
{
    change([&](AppSnapshot& s) {
        s.onboardingTasks = defaultOnboardingTasks(platformName_);
        s.onboardingCelebrationShown = false;
    });
}

void AppStore::setOnboardingCelebrationShown()
{
    change([&](AppSnapshot& s) { s.onboardingCelebrationShown = true; });
}

void AppStore::setActiveTab(std::string id)
{
    const auto index = tabIndex(id);
    change([&](AppSnapshot& s) { s.activeTab = std::move(id); });
    if (index) change([&](AppSnapshot& s) { s.searchScope = std::string(tabs[*index].scope); });
}

void AppStore::cycleTab(TabDirection direction)
{
    const Tab& next = neighborTab(current_->activeTab, direction);
    change([&](AppSnapshot& s) {
        s.activeTab = std::string(next.id);
        s.searchScope = std::string(next.scope);
    });
}

} // namespace qorvid::state
