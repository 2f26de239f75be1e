#include "mirror_game_file.h"

#include "json_text.h"

#include <string>

namespace qorvid::data {

namespace {

struct TooDeep {};

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The items a set document can hold: core items ("TFT_Item_…", artifacts included), radiant items,
// emblems and augments. The game file's other items (consumables, assists, quest and mode items of every
// set) are never read.
bool isConvertibleItem(const Json& item)
{
    const auto apiName = item.find("apiName");
    if (apiName == item.end() || !apiName->is_string()) return false;
    const std::string_view name = apiName->get_ref<const std::string&>();
    return name.starts_with("TFT_Item_") || (name.starts_with("TFT5_Item_") && contains(name, "Radiant"))
        || contains(name, "EmblemItem") || contains(name, "Augment");
}

} // namespace

Result<Json> parseMirrorGameFile(std::string_view text)
{
    std::string topLevelKey;
    const Json::parser_callback_t keep = [&topLevelKey](int depth, Json::parse_event_t event, Json& parsed) {
        if (depth > maxJsonDepth) throw TooDeep{};
        if (depth == 1 && event == Json::parse_event_t::key) {
            topLevelKey = parsed.get<std::string>();
            return topLevelKey != "sets";
        }
        if (depth == 2 && event == Json::parse_event_t::object_end && topLevelKey == "items")
            return isConvertibleItem(parsed);
        return true;
    };
    Json file;
    try {
        file = Json::parse(text, keep);
    } catch (const TooDeep&) {
        return Result<Json>::failure("nested deeper than " + std::to_string(maxJsonDepth) + " levels");
    } catch (const Json::parse_error& error) {
        return Result<Json>::failure("not valid JSON (byte " + std::to_string(error.byte) + ")");
    } catch (const Json::exception&) {
        return Result<Json>::failure("not valid JSON (a number is out of range)");
    }
    if (!file.is_object() || !file.contains("setData") || !file["setData"].is_array())
        return Result<Json>::failure("not the game file: it has no setData list");
    if (!file.contains("items") || !file["items"].is_array())
        return Result<Json>::failure("not the game file: it has no items list");
    return Result<Json>::success(std::move(file));
}

} // namespace qorvid::data
