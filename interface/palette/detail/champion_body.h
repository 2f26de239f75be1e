#pragma once

#include "data/json.h"
#include "data/set_data.h"

#include <QVariantMap>

namespace qorvid::palette::detail {

// The champion body: the splash card {name, englishName (empty where the same), unlockable, splashUrls (tried in order), costColor, cost,
// typeRole, traitChips}, the ability panel {abilityName, manaText, manaFraction, abilityText (rich text),
// unlockConditions}, the stats panel {leftStats, rightStats: [{key, iconUrl, label, tooltip, value}]} and
// the recommended items (item entries).
QVariantMap championBody(const data::Json& champion, const data::SetData& data);

} // namespace qorvid::palette::detail
