#include "data/record_relations.h"

#include "data/record.h"

#include <algorithm>

namespace qorvid::data {

std::vector<const Json*> championsOfTrait(const Json& trait, const SetData& set)
{
    // Told by id, not by address: the trait may be a copy (a selected or stored record).
    const std::string_view id = recordId(trait);
    std::vector<const Json*> found;
    for (const RecordView& champion : set.champions()) {
        const Json* keys = listField(*champion.record, "traits");
        if (!keys || !isShopChampion(*champion.record)) continue;
        const bool carries = std::any_of(keys->begin(), keys->end(), [&](const Json& key) {
            const Json* named = key.is_string() ? set.traitOfKey(key.get_ref<const std::string&>()) : nullptr;
            return named && recordId(*named) == id;
        });
        if (carries) found.push_back(champion.record);
    }
    std::stable_sort(found.begin(), found.end(), [](const Json* a, const Json* b) {
        return numberField(*a, "cost").value_or(0) < numberField(*b, "cost").value_or(0);
    });
    return found;
}

std::vector<BuildsInto> buildsInto(const Json& component, const SetData& set)
{
    const std::string_view id = recordId(component);
    std::vector<BuildsInto> found;
    for (const RecordView& item : set.items()) {
        const Json* recipe = listField(*item.record, "recipe");
        if (!recipe || recipe->size() != 2 || !(*recipe)[0].is_string() || !(*recipe)[1].is_string()) continue;
        const std::string& first = (*recipe)[0].get_ref<const std::string&>();
        const std::string& second = (*recipe)[1].get_ref<const std::string&>();
        if (first != id && second != id) continue;
        found.push_back({item.record, set.itemById(first == id ? second : first)});
    }
    return found;
}

} // namespace qorvid::data
