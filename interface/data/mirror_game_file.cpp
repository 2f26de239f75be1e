#include "data/mirror_game_file.h"

#include "data/json_text.h"

#include <optional>
#include <string>
#include <tuple>

namespace qorvid::data {

namespace {

struct TooDeep {};
struct TooMany {
    std::string what;
    std::size_t bound;
};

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

std::tuple<long long, bool, std::size_t> rankOf(const Json& entry)
{
    const auto number = entry.find("number");
    const long long n = number != entry.end() && number->is_number() ? number->get<long long>() : 0;
    const auto mutator = entry.find("mutator");
    const bool standard = mutator != entry.end() && mutator->is_string() && *mutator == "TFTSet" + std::to_string(n);
    const auto augments = entry.find("augments");
    return {n, standard, augments != entry.end() && augments->is_array() ? augments->size() : 0};
}

} // namespace

bool isBetterSetEntry(const Json& a, const Json& b) { return rankOf(a) > rankOf(b); }

Result<Json> parseMirrorGameFile(std::string_view text)
{
    std::string topLevelKey;
    std::string entryKey;           // the member of the setData entry being read
    std::size_t setEntries = 0, items = 0, entryListLength = 0;
    std::optional<Json> currentSet; // the best setData entry so far, held outside the tree
    const auto count = [](std::size_t& counter, std::size_t bound, const std::string& what) {
        if (++counter > bound) throw TooMany{what, bound};
    };
    const Json::parser_callback_t keep = [&](int depth, Json::parse_event_t event, Json& parsed) {
        using Event = Json::parse_event_t;
        if (depth > maxJsonDepth) throw TooDeep{};
        if (depth == 1 && event == Event::key) {
            topLevelKey = parsed.get<std::string>();
            return topLevelKey != "sets";
        }
        if (topLevelKey == "setData" && depth == 3 && event == Event::key) {
            entryKey = parsed.get<std::string>();
            entryListLength = 0;
        }
        // An element of a list of a setData entry: a champion, a trait, an item or augment name.
        if (topLevelKey == "setData" && depth == 4 && (event == Event::object_end || event == Event::array_end || event == Event::value))
            count(entryListLength, maxMirrorSetListLength, entryKey + " in one setData entry");
        if (depth == 2 && event == Json::parse_event_t::object_end && topLevelKey == "items") {
            count(items, maxMirrorItems, "items");
            return isConvertibleItem(parsed);
        }
        if (depth == 2 && event == Json::parse_event_t::object_end && topLevelKey == "setData") {
            count(setEntries, maxMirrorSetEntries, "setData entries");
            const auto number = parsed.find("number");
            if (number != parsed.end() && number->is_number() && (!currentSet || isBetterSetEntry(parsed, *currentSet)))
                currentSet = std::move(parsed);
            return false;
        }
        return true;
    };
    Json file;
    try {
        file = Json::parse(text, keep);
    } catch (const TooDeep&) {
        return Result<Json>::failure("nested deeper than " + std::to_string(maxJsonDepth) + " levels");
    } catch (const TooMany& tooMany) {
        return Result<Json>::failure("not a game file this program reads: more than " + std::to_string(tooMany.bound) + " "
                                     + tooMany.what);
    } catch (const Json::parse_error& error) {
        return Result<Json>::failure("not valid JSON (byte " + std::to_string(error.byte) + ")");
    } catch (const Json::exception&) {
        return Result<Json>::failure("not valid JSON (a number is out of range)");
    }
    if (!file.is_object() || !file.contains("setData") || !file["setData"].is_array())
        return Result<Json>::failure("not the game file: it has no setData list");
    if (!file.contains("items") || !file["items"].is_array())
        return Result<Json>::failure("not the game file: it has no items list");
    file["setData"] = currentSet ? Json::array({std::move(*currentSet)}) : Json::array();
    return Result<Json>::success(std::move(file));
}

} // namespace qorvid::data
