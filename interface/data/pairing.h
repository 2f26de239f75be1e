#pragma once

#include "data/json.h"
#include "data/record_view.h"

#include <vector>

// What goes together, derived from coarse fixed tests on stats, on the markup of ability texts and on
// item names (the set data carries no pairings): items for a champion, holders for an item, and the
// traits, champions and items related to an augment. Every list keeps the order of the set data's lists
// except where it is sorted, and every sort is stable.
namespace qorvid::data {

using RecordList = std::vector<const Json*>;

struct RelatedEntities {
    RecordList traits;    // at most 3
    RecordList champions; // at most 5
    RecordList items;     // at most 6 with a recipe, or one named group in full
};

// At most 6 items. For a champion with the game's role ("ADCarry", "APCaster", "ADTank", "ADReaper"…):
// the built items whose stats that kind of role looks for, best fit first (an Attack Damage carry gets
// Attack Damage, crit and Attack Speed items, a tank defensive ones). Otherwise, or when none fits: the
// physical, magic, speed, sturdy and utility groups that the champion's classes call for, in that order,
// each group in item-list order, without repeats.
RecordList suggestItemsForChampion(const Json& champion, const RecordViews& items);

// At most 5 shop champions (no summons) whose role the item's stats fit, best fit first, then highest
// cost; when no role fits, those that suit the item's kinds (told by words in its name and description),
// highest cost first.
RecordList suggestHoldersForItem(const Json& item, const RecordViews& champions);

// The traits named in the augment's name or description with their champions, then the champions and
// items of the last rule on the augment's words that holds.
RelatedEntities relatedForAugment(const Json& augment, const RecordViews& champions, const RecordViews& traits,
                                  const RecordViews& items);

} // namespace qorvid::data
