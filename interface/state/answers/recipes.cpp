#include "state/answers/recipes.h"

#include "data/record.h"
#include "data/text_case.h"

#include <algorithm>
#include <optional>

namespace qorvid::state::answers {

namespace {

using data::Json;

// The two component ids of a recipe, or nothing.
std::optional<std::pair<std::string_view, std::string_view>> recipeIds(const Json& item)
{
    const Json* recipe = data::listField(item, "recipe");
    if (!recipe || recipe->size() != 2 || !(*recipe)[0].is_string() || !(*recipe)[1].is_string()) return std::nullopt;
    return std::pair<std::string_view, std::string_view>{(*recipe)[0].get_ref<const std::string&>(), (*recipe)[1].get_ref<const std::string&>()};
}

constexpr std::string_view emblemSuffix = " Emblem";

} // namespace

bool hasRecipe(const data::Json& item) { return recipeIds(item).has_value(); }

Recipes::Recipes(const data::SetData& set)
{
    std::vector<std::string_view> named;
    for (const data::RecordView& item : set.items())
        if (const auto ids = recipeIds(*item.record)) {
            named.push_back(ids->first);
            named.push_back(ids->second);
        }
    for (const data::RecordView& item : set.items()) {
        const std::string_view id = data::recordId(*item.record);
        if (!hasRecipe(*item.record) && std::find(named.begin(), named.end(), id) != named.end()) {
            components_.push_back(item.record);
            componentViews_.push_back(&item);
        }
    }
    const std::size_t count = components_.size();
    table_.assign(count * count, nullptr);
    for (const data::RecordView& item : set.items()) {
        const auto ids = recipeIds(*item.record);
        if (!ids) continue;
        const data::Json* first = set.itemById(ids->first);
        const data::Json* second = set.itemById(ids->second);
        const int a = first ? indexOf(*first) : -1;
        const int b = second ? indexOf(*second) : -1;
        if (a < 0 || b < 0) continue;
        // The first recipe of a pair wins, as the set lists them.
        auto& forward = table_[static_cast<std::size_t>(a) * count + b];
        if (forward) continue;
        forward = item.record;
        table_[static_cast<std::size_t>(b) * count + a] = item.record;
    }
}

int Recipes::indexOf(const data::Json& item) const
{
    const std::string_view id = data::recordId(item);
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (data::recordId(*components_[i]) == id) return static_cast<int>(i);
    return -1;
}

const data::Json* Recipes::itemOf(int first, int second) const
{
    const int count = static_cast<int>(components_.size());
    if (first < 0 || second < 0 || first >= count || second >= count) return nullptr;
    return table_[static_cast<std::size_t>(first) * count + second];
}

std::string emblemTrait(const data::Json& item, const data::SetData& set)
{
    const std::string_view name = data::trimmed(data::recordName(item));
    if (!name.ends_with(emblemSuffix)) return {};
    const std::string_view traitName = name.substr(0, name.size() - emblemSuffix.size());
    for (const data::RecordView& trait : set.traits())
        if (data::recordName(*trait.record) == traitName) return std::string(traitName);
    return {};
}

} // namespace qorvid::state::answers
