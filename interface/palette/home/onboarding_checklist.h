#pragma once

#include "state/app_records.h"
#include "state/app_snapshot.h"

#include <string>
#include <vector>

// The first-use checklist's decisions, derived from the store's tasks at every change.
namespace qorvid::palette {

struct ChecklistLine {
    std::string id;
    std::string label;
    std::string icon; // icon key, as stored

    bool operator==(const ChecklistLine&) const = default;
};

struct ChecklistSummary {
    std::vector<ChecklistLine> done; // visible (not dismissed) and completed, in list order
    std::vector<ChecklistLine> open; // visible and not completed, in list order

    int visibleCount() const { return static_cast<int>(done.size() + open.size()); }
    int doneCount() const { return static_cast<int>(done.size()); }
    // At least one visible task, and every visible task completed.
    bool allDone() const { return !done.empty() && open.empty(); }
    // done / visible, 0 with no visible task.
    double progress() const;
};

ChecklistSummary summarizeChecklist(const state::Records& tasks);

enum class ChecklistDisplay { Nothing, Celebration, Checklist };

// No visible task: nothing; the celebration playing: its card; all done: nothing; else the checklist.
ChecklistDisplay checklistDisplay(const ChecklistSummary& summary, bool celebrating);

// Whether the celebration starts now: the card is on screen, all done holds, it is not playing and
// has never played.
bool startsCelebration(const ChecklistSummary& summary, bool onScreen, bool celebrating, bool celebrationShown);

// Whether the palette shows its home view, the checklist's place: the set data is in place, no record
// is open, the query is empty and the scope is "all".
bool homeViewShown(const state::AppSnapshot& state);

// The celebration's timing.
inline constexpr int celebrationCardMs = 3500;

} // namespace qorvid::palette
