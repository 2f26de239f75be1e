#include "data/record.h"

namespace qorvid::data {

namespace {
const Json* member(const Json& record, std::string_view key)
{
    if (!record.is_object()) return nullptr;
    const auto it = record.find(key);
    return it == record.end() ? nullptr : &*it;
}
} // namespace

std::string_view stringField(const Json& record, std::string_view key)
{
    const Json* value = member(record, key);
    return value && value->is_string() ? std::string_view(value->get_ref<const std::string&>()) : std::string_view();
}

std::optional<double> numberField(const Json& record, std::string_view key)
{
    const Json* value = member(record, key);
    if (!value || !value->is_number()) return std::nullopt;
    return value->get<double>();
}

const Json* listField(const Json& record, std::string_view key)
{
    const Json* value = member(record, key);
    return value && value->is_array() ? value : nullptr;
}

const Json* objectField(const Json& record, std::string_view key)
{
    const Json* value = member(record, key);
    return value && value->is_object() ? value : nullptr;
}

bool has(const Json& record, std::string_view key) { return member(record, key) != nullptr; }

bool isShopChampion(const Json& champion)
{
    const auto cost = numberField(champion, "cost");
    return cost && *cost >= 1 && *cost <= 5;
}

std::string capitalized(std::string_view text)
{
    std::string out(text);
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 32);
    return out;
}

} // namespace qorvid::data
