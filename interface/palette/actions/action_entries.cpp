#include "palette/actions/action_entries.h"

#include "data/text_case.h"
#include "data/record_kind.h"
#include "palette/actions/action_kind.h"

namespace qorvid::palette {

std::vector<ActionEntry> actionEntries(const data::Json& record, bool favorite, std::string_view modifier)
{
    const std::string mod(modifier);
    std::vector<ActionEntry> entries{
        {ActionId::ToggleFavorite, favorite ? "Remove from Favorites" : "Add to Favorites", "Star",
         favorite ? "favorite" : "muted", {mod, "F"}},
        {ActionId::OpenInBrowser, "Open in Browser", "ExternalLink", "blue", {mod, "↵"}},
    };
    if (!teamCodeOf(record).empty())
        entries.push_back({ActionId::CopyTeamCode, "Copy Team Code", "Copy", "purple", {mod, "⇧", "C"}});
    if (data::actionKindOf(record) == data::RecordKind::Champion)
        entries.push_back({ActionId::AddToPlanner, "Add to planner", "LayoutGrid", "blue", {}});
    if (!teamCodeOf(record).empty())
        entries.push_back({ActionId::EditInPlanner, "Edit in planner", "LayoutGrid", "blue", {}});
    if (isCustomComp(record)) {
        entries.push_back({ActionId::RenameComp, "Rename Comp", "Pen", "blue", {mod, "R"}});
        entries.push_back({ActionId::DeleteComp, "Delete Comp", "Trash2", "red", {mod, "⇧", "D"}});
    }
    return entries;
}

std::vector<ActionEntry> filteredEntries(std::vector<ActionEntry> entries, std::string_view filter)
{
    if (filter.empty()) return entries;
    const std::string needle = data::toLower(filter);
    std::erase_if(entries, [&](const ActionEntry& entry) {
        return data::toLower(entry.label).find(needle) == std::string::npos;
    });
    return entries;
}

int wrappedStep(int index, int step, int count)
{
    if (count <= 0) return 0;
    return ((index + step) % count + count) % count;
}

} // namespace qorvid::palette
