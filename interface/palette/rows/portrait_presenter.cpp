#include "palette/rows/portrait_presenter.h"

#include "data/asset_paths.h"
#include "data/description_text.h"
#include "data/record.h"
#include "palette/presentation/record_members.h"

namespace qorvid::palette {

using data::Json;

namespace {

constexpr std::size_t maxItemStrips = 3;

bool isUnlockable(const Json& champion) { return isTrue(champion, "unlockable"); }

} // namespace

PortraitPresentation presentPortrait(const PortraitUnit& unit, const data::SetData* data)
{
    PortraitPresentation portrait;
    portrait.imagePath = data::assets::championImagePath(unit.championId);
    portrait.border = styles::portraitCostColor(unit.cost);
    const Json* champion = data ? data->championById(unit.championId) : nullptr;
    portrait.found = champion != nullptr;
    portrait.unlockable = champion && isUnlockable(*champion);
    portrait.tooltip = unit.championName;
    if (unit.stars > 1) {
        portrait.starBadge = std::to_string(unit.stars) + "★";
        portrait.tooltip += " (" + portrait.starBadge + ")";
    }
    for (std::size_t i = 0; i < unit.items.size() && i < maxItemStrips; ++i) {
        const Json* item = data ? data->itemById(unit.items[i]) : nullptr;
        if (!item) continue;
        portrait.strips.push_back({unit.items[i], data::assets::itemImagePath(unit.items[i]), std::string(data::recordName(*item))});
    }
    return portrait;
}

std::optional<ChampionCard> championCard(std::string_view championId, const data::SetData* data)
{
    const Json* champion = data ? data->championById(championId) : nullptr;
    if (!champion) return std::nullopt;
    ChampionCard card;
    card.unlockable = isUnlockable(*champion);
    card.abilityText = std::string(data::stringField(*champion, "abilityText"));
    if (const Json* variables = memberOf(*champion, "abilityVariables")) card.abilityVariables = *variables;
    if (card.unlockable) {
        const Json* conditions = data::listField(*champion, "unlockConditions");
        if (conditions && !conditions->empty() && conditions->front().is_string())
            card.unlockLine = "Unlock: " + conditions->front().get<std::string>();
    }
    return card;
}

std::optional<ItemCard> itemCard(std::string_view itemId, const data::SetData* data)
{
    const Json* item = data ? data->itemById(itemId) : nullptr;
    if (!item) return std::nullopt;
    ItemCard card;
    card.name = std::string(data::recordName(*item));
    if (const Json* stats = memberOf(*item, "stats")) card.stats = *stats;
    card.description = data::renderItemDescription(data::stringField(*item, "description"), memberOf(*item, "effects"));
    return card;
}

} // namespace qorvid::palette
