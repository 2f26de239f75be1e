#include "data/short_names.h"

#include "data/json.h"
#include "data/text_case.h"

#include <unordered_map>
#include <vector>

namespace qorvid::embedded {
extern const std::string_view shortNamesJson; // interface/data/short_names.json, compiled in
}

namespace qorvid::data {

namespace {

using ShortNameTable = std::unordered_map<std::string, std::vector<std::string>>;

// The embedded table is part of the build and checked by its tests, so a broken file is a broken build:
// parsing throws rather than limp on.
ShortNameTable loadTable()
{
    ShortNameTable table;
    const Json document = Json::parse(embedded::shortNamesJson);
    for (const auto& [name, shortNames] : document.at("shortNames").items()) {
        std::vector<std::string>& lowered = table[toLower(trimmed(name))];
        for (const Json& shortName : shortNames) lowered.push_back(toLower(shortName.get<std::string>()));
    }
    return table;
}

} // namespace

std::span<const std::string> shortNamesOf(std::string_view name)
{
    static const ShortNameTable table = loadTable();
    const auto found = table.find(toLower(trimmed(name)));
    if (found == table.end()) return {};
    return found->second;
}

} // namespace qorvid::data
