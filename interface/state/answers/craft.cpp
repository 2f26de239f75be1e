#include "state/answers/craft.h"

#include "data/record.h"
#include "state/answers/answer_text.h"

#include <algorithm>

namespace qorvid::state::answers {

namespace {

using data::Json;
using Pair = std::pair<int, int>;

// Tries every way to pair the held components (ten at most, so the search is small) and keeps the
// first largest set found. `counts` holds how many of each component are still free.
void findLargestSet(const Recipes& recipes, std::vector<int>& counts, int from, int freeLeft, std::vector<Pair>& current,
                    std::vector<Pair>& best)
{
    int first = from;
    while (first < static_cast<int>(counts.size()) && counts[first] == 0) ++first;
    if (first == static_cast<int>(counts.size())) {
        if (current.size() > best.size()) best = current;
        return;
    }
    if (current.size() + freeLeft / 2 <= best.size()) return; // cannot beat the best any more
    --counts[first];
    for (int second = first; second < static_cast<int>(counts.size()); ++second) {
        if (counts[second] == 0 || !recipes.itemOf(first, second)) continue;
        --counts[second];
        current.emplace_back(first, second);
        findLargestSet(recipes, counts, first, freeLeft - 2, current, best);
        current.pop_back();
        ++counts[second];
    }
    findLargestSet(recipes, counts, first, freeLeft - 1, current, best); // this one left over
    ++counts[first];
}

std::vector<int> countsOf(const std::vector<const Json*>& held, const Recipes& recipes)
{
    std::vector<int> counts(recipes.components().size(), 0);
    for (const Json* component : held)
        if (const int index = recipes.indexOf(*component); index >= 0) ++counts[index];
    return counts;
}

// The item two components make, its components in the order its recipe names them.
Craft craftOf(int first, int second, const Recipes& recipes)
{
    const Json* item = recipes.itemOf(first, second);
    const Json* a = recipes.components()[static_cast<std::size_t>(first)];
    const Json* b = recipes.components()[static_cast<std::size_t>(second)];
    const Json* recipe = item ? data::listField(*item, "recipe") : nullptr;
    if (recipe && !recipe->empty() && (*recipe)[0].is_string() && (*recipe)[0].get_ref<const std::string&>() == data::recordId(*b))
        std::swap(a, b);
    return {item, a, b};
}

std::string recipeText(const Craft& craft) { return nameOf(*craft.first) + " + " + nameOf(*craft.second); }

std::string itemWithTrait(const Json& item, const data::SetData& set)
{
    const std::string trait = emblemTrait(item, set);
    return trait.empty() ? nameOf(item) : nameOf(item) + " (" + trait + " trait)";
}

AnswerTable craftsTable(std::string title, const std::vector<Craft>& crafts, const data::SetData& set)
{
    AnswerTable table{std::move(title), {"Item", "Components"}, {}};
    for (const Craft& craft : crafts) table.rows.push_back({itemWithTrait(*craft.item, set), recipeText(craft)});
    return table;
}

} // namespace

CraftResult craft(const std::vector<const Json*>& held, const std::vector<const Json*>& wanted, const Recipes& recipes)
{
    CraftResult result;
    result.held = held;
    const std::vector<int> counts = countsOf(held, recipes);
    const int kinds = static_cast<int>(counts.size());

    for (int first = 0; first < kinds; ++first)
        for (int second = first; second < kinds; ++second) {
            const bool held2 = first == second ? counts[first] >= 2 : counts[first] > 0 && counts[second] > 0;
            if (held2 && recipes.itemOf(first, second)) result.possible.push_back(craftOf(first, second, recipes));
        }

    std::vector<int> free = counts;
    std::vector<Pair> current, best;
    findLargestSet(recipes, free, 0, static_cast<int>(held.size()), current, best);
    std::vector<int> left = counts;
    for (const auto& [first, second] : best) {
        result.best.push_back(craftOf(first, second, recipes));
        --left[first];
        --left[second];
    }
    for (int index = 0; index < kinds; ++index)
        for (int copy = 0; copy < left[index]; ++copy) result.leftOver.push_back(recipes.components()[index]);

    std::vector<int> unused = counts;
    for (const Json* item : wanted) {
        WantedItem entry{item, false, {}, {}};
        if (const Json* recipe = data::listField(*item, "recipe"); recipe && hasRecipe(*item)) {
            entry.hasRecipe = true;
            for (const Json& id : *recipe) {
                const auto found = std::find_if(recipes.components().begin(), recipes.components().end(),
                                                [&](const Json* c) { return data::recordId(*c) == id.get_ref<const std::string&>(); });
                if (found == recipes.components().end()) continue;
                const auto index = static_cast<std::size_t>(found - recipes.components().begin());
                if (unused[index] > 0) {
                    --unused[index];
                    entry.uses.push_back(*found);
                } else {
                    entry.missing.push_back(*found);
                }
            }
        }
        result.wanted.push_back(std::move(entry));
    }
    return result;
}

Answer craftAnswer(const CraftResult& result, const data::SetData& set)
{
    Answer answer;
    answer.kind = AnswerKind::Craft;
    const std::string heldNames = namesOf(result.held);

    if (!result.wanted.empty()) {
        std::vector<std::string> ready, lacking, noRecipe;
        AnswerTable table{"Wanted items", {"Item", "From what you hold", "Missing"}, {}};
        for (const WantedItem& wanted : result.wanted) {
            const std::string name = nameOf(*wanted.item);
            answer.items.push_back(wanted.item);
            if (!wanted.hasRecipe) {
                noRecipe.push_back(name + " has no recipe");
                table.rows.push_back({name, "", "no recipe"});
                continue;
            }
            if (wanted.missing.empty()) ready.push_back(name);
            else lacking.push_back(namesOf(wanted.missing, " + ") + " for " + name);
            table.rows.push_back({name, namesOf(wanted.uses, " + "), namesOf(wanted.missing, " + ")});
        }
        const auto joined = [](const std::vector<std::string>& parts, std::string_view separator) {
            std::string text;
            for (const std::string& part : parts) text += (text.empty() ? "" : std::string(separator)) + part;
            return text;
        };
        std::vector<std::string> title;
        if (!ready.empty()) title.push_back("Ready: " + joined(ready, ", "));
        if (!lacking.empty()) title.push_back("Missing " + joined(lacking, "; "));
        if (!noRecipe.empty()) title.push_back(joined(noRecipe, "; "));
        answer.title = joined(title, " · ");
        answer.subtitle = "Holding " + heldNames;
        answer.working.push_back(std::move(table));
        answer.working.push_back(craftsTable("Everything these components make", result.possible, set));
        return answer;
    }

    if (result.held.size() == fewestComponents) {
        if (result.best.empty()) return invalidAnswer(AnswerKind::Craft, heldNames + " make nothing together");
        const Craft& made = result.best.front();
        answer.title = nameOf(*made.item);
        answer.subtitle = recipeText(made);
        if (const std::string trait = emblemTrait(*made.item, set); !trait.empty()) answer.subtitle += " · gives the " + trait + " trait";
        answer.items.push_back(made.item);
        answer.working.push_back(craftsTable("Recipe", result.best, set));
        return answer;
    }

    std::vector<const Json*> bestItems;
    for (const Craft& made : result.best) bestItems.push_back(made.item);
    answer.items = bestItems;
    answer.title = bestItems.empty() ? std::string("Nothing to make") : namesOf(bestItems, " + ");
    if (!result.leftOver.empty()) answer.title += " · left over: " + namesOf(result.leftOver);
    answer.subtitle = "From " + heldNames + " · " + countText(static_cast<int>(result.possible.size()), "item", "items") + " possible";
    answer.working.push_back(craftsTable("Best set (" + countText(static_cast<int>(result.best.size()), "item", "items") + ")", result.best, set));
    answer.working.push_back(craftsTable("Everything these components make", result.possible, set));
    answer.notes.push_back("The best set makes as many finished items as the held components allow at once.");
    return answer;
}

} // namespace qorvid::state::answers
