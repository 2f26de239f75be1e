#pragma once

#include "data/json.h"

#include <string>
#include <string_view>
#include <vector>

namespace qorvid::palette {

enum class ActionId { ToggleFavorite, OpenInBrowser, CopyTeamCode, RenameComp, DeleteComp, AddToPlanner, EditInPlanner };

// One entry of the actions menu. `tone` names the glyph's color in the theme: "favorite" (a filled
// yellow star), "muted", "blue", "purple", "red".
struct ActionEntry {
    ActionId id;
    std::string label;
    std::string_view icon;   // icon key
    std::string_view tone;
    std::vector<std::string> keycaps;

    bool operator==(const ActionEntry&) const = default;
};

// The menu's entries for a record, in order: the favorite toggle and "Open in Browser" always, "Copy
// Team Code" for a record with a team code, "Add to planner" for a champion, "Edit in planner" for a
// comp, then "Rename Comp" and "Delete Comp" for a saved comp (Delete last, where Up wraps to).
// `modifier` is the platform's modifier key cap ("Ctrl" or "⌘").
std::vector<ActionEntry> actionEntries(const data::Json& record, bool favorite, std::string_view modifier);

// The entries whose label contains `filter`, ignoring case.
std::vector<ActionEntry> filteredEntries(std::vector<ActionEntry> entries, std::string_view filter);

// One step from `index` over `count` entries, wrapping from the last to the first and back.
int wrappedStep(int index, int step, int count);

} // namespace qorvid::palette
