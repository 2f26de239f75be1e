#include "data/normalize_set_data.h"

#include "data/item_stats.h"
#include "data/record.h"

#include <string>

namespace qorvid::data {

namespace {

// "a string", "an object", "null", ... for messages about a value of the wrong type.
std::string describedType(const Json& value)
{
    if (value.is_null()) return "null";
    if (value.is_object() || value.is_array()) return std::string("an ") + (value.is_object() ? "object" : "array");
    return std::string("a ") + value.type_name();
}

// Empty when `document[key]` is a list, else the reason it is not.
std::string listProblem(const Json& document, const char* key)
{
    const auto it = document.find(key);
    if (it == document.end()) return std::string("Set data has no \"") + key + "\" list";
    if (!it->is_array()) return std::string("Set data \"") + key + "\" is " + describedType(*it) + ", not a list";
    return {};
}

void normalizeItem(Json& item)
{
    if (!item.is_object()) return;
    const auto stats = item.find("stats");
    if (stats == item.end()) return;
    const std::string_view description = stringField(item, "description");
    if (stats->is_string()) {
        const std::string& text = stats->get_ref<const std::string&>();
        *stats = extractItemStats(text.empty() ? description : std::string_view(text));
    } else if (stats->is_object() && !isItemStats(*stats)) {
        *stats = extractItemStats(description, &*stats);
    }
}

// A list of {name, value} becomes a map; entries without a name or with a null value are dropped and
// a later entry of the same name replaces an earlier one.
void normalizeChampion(Json& champion)
{
    if (!champion.is_object()) return;
    const auto variables = champion.find("abilityVariables");
    if (variables == champion.end() || !variables->is_array()) return;
    Json map = Json::object();
    for (Json& entry : *variables) {
        const std::string_view name = stringField(entry, "name");
        if (name.empty()) continue;
        const auto value = entry.find("value");
        if (value == entry.end() || value->is_null()) continue;
        map[name] = std::move(*value);
    }
    *variables = std::move(map);
}

} // namespace

Result<Json> normalizeSetData(Json document)
{
    if (!document.is_object())
        return Result<Json>::failure("Set data is " + describedType(document) + ", not an object");
    for (const char* key : {"items", "champions"})
        if (std::string problem = listProblem(document, key); !problem.empty())
            return Result<Json>::failure(std::move(problem));
    for (Json& item : document["items"]) normalizeItem(item);
    for (Json& champion : document["champions"]) normalizeChampion(champion);
    return Result<Json>::success(std::move(document));
}

} // namespace qorvid::data
