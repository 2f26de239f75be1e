#pragma once

#include <string_view>
#include <vector>

namespace qorvid::state {

// What a player can do from the palette besides opening a record or a filter, each findable by typing.
enum class PaletteCommandId {
    Settings,          // opens the settings view
    UpdateData,        // brings the current set data
    Favorites,         // back to the home view, which lists the favorites
    ClearLocalStorage, // opens the settings view, where the erase button asks first
};

struct PaletteCommand {
    PaletteCommandId id;
    std::string_view value; // stable name: "settings", "update-data", "favorites", "clear-local-storage"
    std::string_view label;
    std::vector<std::string_view> keywords;
};

// The commands, in the order that breaks ties.
const std::vector<PaletteCommand>& paletteCommands();

struct CommandSuggestion {
    const PaletteCommand* command;
    int score;
};

// The commands a query names, best first (ties in table order); nothing for a blank query. A keyword or
// the label equal to the query scores 100; beginning with it 75 (the label) or 70 (a keyword); a later
// word of either beginning with it 60.
std::vector<CommandSuggestion> suggestCommands(std::string_view query);

} // namespace qorvid::state
