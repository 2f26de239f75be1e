#pragma once

#include "data/json.h"

#include <QVariantMap>

namespace qorvid::palette {

// What a StatList shows for an ItemStats map: {empty, emptyText, emptyColor, chips: [{key, label, text,
// color, iconUrl}]}. `empty` means the message shows instead of chips.
QVariantMap statListVariant(const data::Json& stats, bool isRadiant);

} // namespace qorvid::palette
