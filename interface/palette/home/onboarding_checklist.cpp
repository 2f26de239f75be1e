#include "palette/home/onboarding_checklist.h"

#include "data/record.h"
#include "state/search_scope.h"

namespace qorvid::palette {

namespace {
bool flag(const data::Json& task, const char* key)
{
    const auto it = task.find(key);
    return it != task.end() && it->is_boolean() && it->get<bool>();
}
} // namespace

double ChecklistSummary::progress() const
{
    const int visible = visibleCount();
    return visible == 0 ? 0.0 : static_cast<double>(doneCount()) / visible;
}

ChecklistSummary summarizeChecklist(const state::Records& tasks)
{
    ChecklistSummary summary;
    for (const state::RecordPtr& task : tasks) {
        if (!task || !task->is_object() || flag(*task, "dismissed")) continue;
        ChecklistLine line{std::string(data::recordId(*task)), std::string(data::stringField(*task, "label")),
                           std::string(data::stringField(*task, "icon"))};
        (flag(*task, "completed") ? summary.done : summary.open).push_back(std::move(line));
    }
    return summary;
}

ChecklistDisplay checklistDisplay(const ChecklistSummary& summary, bool celebrating)
{
    if (summary.visibleCount() == 0) return ChecklistDisplay::Nothing;
    if (celebrating) return ChecklistDisplay::Celebration;
    if (summary.allDone()) return ChecklistDisplay::Nothing;
    return ChecklistDisplay::Checklist;
}

bool startsCelebration(const ChecklistSummary& summary, bool onScreen, bool celebrating, bool celebrationShown)
{
    return onScreen && summary.allDone() && !celebrating && !celebrationShown;
}

bool homeViewShown(const state::AppSnapshot& state)
{
    return state.data && !state.selectedItem && state.query.empty() && state.searchScope == state::scope::all;
}

} // namespace qorvid::palette
