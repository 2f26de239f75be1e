#include "state/app_store_migration.h"

#include "data/record.h"

#include <array>
#include <utility>

namespace qorvid::state {

namespace {

// Tasks of older versions that live on under a new id.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> renamedTasks{{
    {"search_champ", "search_any"},
    {"search_item", "search_any"},
}};

std::string_view currentTaskId(std::string_view storedId)
{
    for (const auto& [from, to] : renamedTasks)
        if (storedId == from) return to;
    return storedId;
}

bool flag(const data::Json& task, const char* key)
{
    const auto found = task.find(key);
    return found != task.end() && found->is_boolean() && found->get<bool>();
}

const data::Json* storedTaskFor(const data::Json& storedTasks, std::string_view id)
{
    for (const data::Json& task : storedTasks)
        if (task.is_object() && currentTaskId(data::recordId(task)) == id) return &task;
    return nullptr;
}

} // namespace

data::Json migrateAppState(data::Json state, double storedVersion, const Records& defaultTasks)
{
    if (!state.is_object()) state = data::Json::object();
    if (storedVersion >= 3) return state;
    const auto stored = state.find("onboardingTasks");
    const data::Json storedTasks = stored != state.end() && stored->is_array() ? *stored : data::Json::array();
    data::Json tasks = data::Json::array();
    for (const RecordPtr& defaultTask : defaultTasks) {
        data::Json task = *defaultTask;
        const data::Json* match = storedTaskFor(storedTasks, data::recordId(task));
        task["completed"] = match && flag(*match, "completed");
        task["dismissed"] = match && flag(*match, "dismissed");
        tasks.push_back(std::move(task));
    }
    state["onboardingTasks"] = std::move(tasks);
    return state;
}

} // namespace qorvid::state
