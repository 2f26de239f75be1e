#include "state/palette_commands.h"

#include "data/text_case.h"
#include "state/suggestion_ranking.h"

#include <algorithm>

namespace qorvid::state {

namespace {

// Equal, beginning, or the beginning of a later word.
int commandWordScore(std::string_view word, std::string_view query, int prefixScore)
{
    if (word == query) return 100;
    if (word.starts_with(query)) return prefixScore;
    for (std::size_t at = word.find(query, 1); at != std::string_view::npos; at = word.find(query, at + 1))
        if (word[at - 1] == ' ') return 60;
    return 0;
}

} // namespace

const std::vector<PaletteCommand>& paletteCommands()
{
    static const std::vector<PaletteCommand> commands{
        {PaletteCommandId::Settings, "settings", "Settings", {"settings", "setting", "preferences", "options", "hotkey", "game art"}},
        {PaletteCommandId::UpdateData, "update-data", "Update Data", {"update", "refresh", "download data", "patch"}},
        {PaletteCommandId::Favorites, "favorites", "Favorites", {"favorites", "favourites", "favorite", "starred"}},
        {PaletteCommandId::ClearLocalStorage, "clear-local-storage", "Clear Local Storage", {"clear", "reset", "erase", "local storage"}},
    };
    return commands;
}

std::vector<CommandSuggestion> suggestCommands(std::string_view rawQuery)
{
    const std::string query = data::toLower(data::trimmed(rawQuery));
    std::vector<CommandSuggestion> suggestions;
    if (query.empty()) return suggestions;
    for (const PaletteCommand& command : paletteCommands()) {
        int score = commandWordScore(data::toLower(command.label), query, 75);
        for (const std::string_view keyword : command.keywords) score = std::max(score, commandWordScore(keyword, query, 70));
        if (score > 0) suggestions.push_back({&command, score});
    }
    rankByScore(suggestions);
    return suggestions;
}

} // namespace qorvid::state
