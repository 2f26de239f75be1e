#pragma once

#include "data/set_data.h"
#include "data/tagged_text.h"
#include "palette/rows/row_presenter.h"
#include "palette/rows/row_styles.h"

#include <optional>
#include <string>
#include <vector>

// What a ChampionPortrait shows for one unit, and the hover cards of the champion and of its items.
namespace qorvid::palette {

struct ItemStrip {
    std::string itemId;
    std::string imagePath;  // "/images/items/" + id + ".png", used as it is
    std::string name;       // the item's name, for its accessible name

    bool operator==(const ItemStrip&) const = default;
};

struct PortraitPresentation {
    std::string imagePath;         // "/images/champions/" + id + ".png", used as it is
    styles::Color border;         // the portrait's own cost scale
    bool found = false;            // the champion is in the set data: hover card and click
    bool unlockable = false;
    std::string starBadge;         // "2★" when the unit has more than one star, else empty
    std::vector<ItemStrip> strips; // the known items among the first three ids
    std::string tooltip;           // the plain tooltip of a portrait that is not interactive: "Name (2★)"
};
PortraitPresentation presentPortrait(const PortraitUnit& unit, const data::SetData* data);

// The champion's hover card: its ability text with the variables that render it, and the first unlock
// condition.
struct ChampionCard {
    bool unlockable = false;
    std::string abilityText;
    data::Json abilityVariables;   // AbilityVariables; null when the champion has none
    std::string unlockLine;        // "Unlock: " + the first condition as stored, or empty
};
std::optional<ChampionCard> championCard(std::string_view championId, const data::SetData* data);

// An item strip's hover card: the item's name, its stats and its rendered description.
struct ItemCard {
    std::string name;
    data::Json stats;              // ItemStats, in order
    data::DisplayPieces description;
};
std::optional<ItemCard> itemCard(std::string_view itemId, const data::SetData* data);

} // namespace qorvid::palette
