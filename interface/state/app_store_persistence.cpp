#include "state/app_store_persistence.h"

#include <algorithm>
#include <limits>

namespace qorvid::state {

namespace {

data::Json listJson(const RecordsPtr& records)
{
    data::Json list = data::Json::array();
    for (const RecordPtr& record : *records) list.push_back(*record);
    return list;
}

// Takes the stored list's usable records, at most `limit` of them (a stored list is outside input);
// answers how many entries it left out as unusable.
std::size_t mergeList(RecordsPtr& field, const data::Json& stored, const char* key,
                      std::size_t limit = std::numeric_limits<std::size_t>::max())
{
    const auto found = stored.find(key);
    if (found == stored.end() || !found->is_array()) return 0;
    Records records;
    records.reserve(std::min(found->size(), limit));
    std::size_t leftOut = 0;
    for (const data::Json& entry : *found) {
        if (records.size() == limit) break;
        if (entry.is_object() && isWithinStoredBounds(entry))
            records.push_back(shareRecord(entry));
        else
            ++leftOut;
    }
    field = shareRecords(std::move(records));
    return leftOut;
}

} // namespace

data::Json persistedFields(const AppSnapshot& snapshot)
{
    return {
        {"favorites", listJson(snapshot.favorites)},
        {"recentSearches", listJson(snapshot.recentSearches)},
        {"customComps", listJson(snapshot.customComps)},
        {"onboardingTasks", listJson(snapshot.onboardingTasks)},
        {"onboardingCelebrationShown", snapshot.onboardingCelebrationShown},
        {"activeTab", snapshot.activeTab},
    };
}

std::size_t mergePersistedFields(AppSnapshot& snapshot, const data::Json& stored)
{
    if (!stored.is_object()) return 0;
    std::size_t leftOut = mergeList(snapshot.favorites, stored, "favorites");
    leftOut += mergeList(snapshot.recentSearches, stored, "recentSearches", maxRecentSearches);
    leftOut += mergeList(snapshot.customComps, stored, "customComps");
    leftOut += mergeList(snapshot.onboardingTasks, stored, "onboardingTasks");
    if (const auto shown = stored.find("onboardingCelebrationShown"); shown != stored.end() && shown->is_boolean())
        snapshot.onboardingCelebrationShown = shown->get<bool>();
    if (const auto tab = stored.find("activeTab"); tab != stored.end() && tab->is_string())
        snapshot.activeTab = tab->get<std::string>();
    return leftOut;
}

const std::string& PersistedFieldsText::of(const AppSnapshot& snapshot)
{
    Key key{snapshot.favorites.get(),     snapshot.recentSearches.get(),
            snapshot.customComps.get(),   snapshot.onboardingTasks.get(),
            snapshot.onboardingCelebrationShown, snapshot.activeTab};
    if (key_ != key) {
        text_ = persistedFields(snapshot).dump();
        key_ = std::move(key);
    }
    return text_;
}

} // namespace qorvid::state
