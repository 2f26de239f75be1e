#pragma once

#include "data/json.h"
#include "data/set_data.h"

#include <vector>

// How records of the set point at each other, for the views of a trait and of a component.
namespace qorvid::data {

// The shop champions that carry the trait (a trait key of theirs names it, as SetData::traitOfKey reads
// keys), cheapest first; champions of one cost keep the set's order. Summons (Tibbers) are not listed.
std::vector<const Json*> championsOfTrait(const Json& trait, const SetData& set);

// A finished item a component builds into, with the other component of its recipe (the component itself
// for a recipe of two of it; null when the recipe names an item the set lacks).
struct BuildsInto {
    const Json* item = nullptr;
    const Json* partner = nullptr;
};

// Every item whose recipe holds the component, in the set's order: radiant items and emblems too, as
// the game's recipes give them.
std::vector<BuildsInto> buildsInto(const Json& component, const SetData& set);

} // namespace qorvid::data
