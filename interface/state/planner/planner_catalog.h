#pragma once

#include "data/set_data.h"
#include "state/planner/trait_style.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qorvid::state::planner {

// One breakpoint of a trait: the units it needs and the style it shows.
struct Breakpoint {
    int minUnits = 0;
    TraitStyle style = TraitStyle::None;
};

struct PlannerTrait {
    std::string id;
    std::string name;
    std::string type;                     // "origin", "class", "unique", "teamup", or as the data says
    std::vector<Breakpoint> breakpoints;  // by minUnits ascending, one per distinct minUnits
    std::vector<std::string> teamUpMembers; // a team-up's champion ids, empty for every other trait
};

struct PlannerChampion {
    std::string id;
    std::string name;
    std::string englishName;              // where it differs from the name (a set in another language)
    int cost = 0;
    std::optional<int> plannerCode;       // the game's 12-bit team-planner code, when the champion has one
    std::vector<std::size_t> traits;      // indexes into PlannerCatalog::traits()
};

// What the planner reads of one set, looked up once when the set is loaded so that a board change
// costs a few map lookups: the shop champions with their traits and codes, every trait with its
// breakpoints, the trait each emblem grants and the champions of each team-up.
class PlannerCatalog {
public:
    explicit PlannerCatalog(data::SetDataPtr data);

    const data::SetData& data() const { return *data_; }
    const std::vector<PlannerChampion>& champions() const { return champions_; }
    const std::vector<PlannerTrait>& traits() const { return traits_; }
    const std::vector<std::size_t>& teamUps() const { return teamUps_; } // indexes into traits()

    const PlannerChampion* champion(std::string_view id) const;
    const PlannerChampion* championByCode(int plannerCode) const;
    const data::RecordView* item(std::string_view id) const;
    // The trait an emblem grants its holder (index into traits()), nothing for any other item.
    std::optional<std::size_t> emblemTrait(std::string_view itemId) const;

    // The views the planner's field searches, for searchAll.
    const std::vector<const data::RecordView*>& championViews() const { return championViews_; }
    const std::vector<const data::RecordView*>& itemViews() const { return itemViews_; }

    // "TFTSet" and the set number: the suffix of the set's codes.
    std::string setSuffix() const;

private:
    data::SetDataPtr data_;
    std::vector<PlannerChampion> champions_;
    std::vector<PlannerTrait> traits_;
    std::vector<std::size_t> teamUps_;
    std::unordered_map<std::string, std::size_t> championById_;
    std::unordered_map<int, std::size_t> championByCode_;
    std::unordered_map<std::string, const data::RecordView*> itemById_;
    std::unordered_map<std::string, std::size_t> emblemTraits_;
    std::vector<const data::RecordView*> championViews_, itemViews_;
};

// The trait key an emblem's id names ("tft16_item_brawleremblemitem" -> "brawler"), or "".
std::string emblemTraitKey(std::string_view itemId);

// The champions a team-up's id pairs, as words ("TFT16_Teamup_JarvanShyvana" -> "jarvan", "shyvana"),
// or none for an id that is no team-up's.
std::vector<std::string> teamUpWords(std::string_view traitId);

} // namespace qorvid::state::planner
