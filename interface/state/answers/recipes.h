#pragma once

#include "data/set_data.h"

#include <string>
#include <vector>

// The set's item recipes read as a component × component table: which finished item two components make.
namespace qorvid::state::answers {

class Recipes {
public:
    explicit Recipes(const data::SetData& set);

    // The components, in the set's order: items that recipes name and that have no recipe of their own.
    const std::vector<const data::Json*>& components() const { return components_; }
    // Their views, for reading typed words.
    const std::vector<const data::RecordView*>& componentViews() const { return componentViews_; }
    // Index of a component in components(), or -1.
    int indexOf(const data::Json& item) const;
    // The item two components make (either order), or nullptr.
    const data::Json* itemOf(int first, int second) const;

private:
    std::vector<const data::Json*> components_;
    std::vector<const data::RecordView*> componentViews_;
    std::vector<const data::Json*> table_; // components² entries, filled both ways
};

// Whether an item has a recipe of two components.
bool hasRecipe(const data::Json& item);
// The trait an emblem gives ("Bruiser" for "Bruiser Emblem"), as the set's trait name; empty for other items.
std::string emblemTrait(const data::Json& item, const data::SetData& set);

} // namespace qorvid::state::answers
