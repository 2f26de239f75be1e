#pragma once

#include "data/json.h"

#include <optional>
#include <string_view>

// Every rule that tells record kinds apart. A record's kind is told by the keys it carries (whatever their
// values), never by the list it came from; the views differ in the order they test the keys, so each
// view's order is one named function here.
namespace qorvid::data {

enum class RecordKind { Champion, Item, Augment, Trait, Comp, GameInfo, Resource };

// "champion", "item", "augment", "trait", "comp", "gameinfo", "resource".
std::string_view recordKindName(RecordKind kind);
std::optional<RecordKind> recordKindNamed(std::string_view name);

// What a record is, each test excluding the others: the dataset's own lists pass exactly one.
bool isChampion(const Json& record);       // has cost
bool isItem(const Json& record);           // has recipe, no cost
bool isComp(const Json& record);           // teamCode, link or carries; neither cost nor recipe
bool isAugment(const Json& record);        // tier; none of cost, recipe, teamCode, link, carries
bool isTrait(const Json& record);          // breakpoints; none of the keys above
bool isGameInfoEntry(const Json& record);  // category and keywords
bool isResourceLink(const Json& record);   // url, icon and category, not both keywords and data

// The body the detail view shows, tested in this order: cost, recipe, tier without link/carries/teamCode,
// breakpoints, any of link/carries/teamCode, category with keywords; none otherwise.
std::optional<RecordKind> detailKindOf(const Json& record);

// The kind by which the highlighted record's actions go, tested in this order: resource link, cost,
// recipe, tier without carries, breakpoints, teamCode or carries, keywords; none otherwise.
std::optional<RecordKind> actionKindOf(const Json& record);

// The kind a favorite of the record is stored with, tested in this order: cost, recipe, teamCode, tier,
// breakpoints; then a resource or game-info entry by actionKindOf; a comp otherwise.
RecordKind favoriteKindOf(const Json& record);

} // namespace qorvid::data
