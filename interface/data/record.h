#pragma once

#include "data/json.h"

#include <optional>
#include <string>
#include <string_view>

// Small typed accessors over record documents, so field names are not scattered through the code.
// A record stays a JSON object: keys this program does not know travel through untouched.
namespace qorvid::data {

// The string member `key`, or an empty view when it is absent or not a string.
std::string_view stringField(const Json& record, std::string_view key);

// The number member `key`, or nothing when it is absent or not a number.
std::optional<double> numberField(const Json& record, std::string_view key);

// The list member `key`, or nullptr when it is absent or not a list.
const Json* listField(const Json& record, std::string_view key);

// The object member `key`, or nullptr when it is absent or not an object.
const Json* objectField(const Json& record, std::string_view key);

bool has(const Json& record, std::string_view key);

inline std::string_view recordId(const Json& record) { return stringField(record, "id"); }
inline std::string_view recordName(const Json& record) { return stringField(record, "name"); }

// A unit bought in the shop (cost 1 to 5), not a summon such as Tibbers.
bool isShopChampion(const Json& champion);

// Raises the first letter to upper case ("brawler" -> "Brawler"); used where a key stands for a name.
std::string capitalized(std::string_view text);

} // namespace qorvid::data
