#pragma once

#include "data/json.h"
#include "data/set_data.h"
#include "palette/detail/body_values.h"

#include <QVariantMap>

// The bodies of items, augments and traits: a header with picture and name, then their sections.
namespace qorvid::palette::detail {

// The recipe lists the known components only.
ItemBodyValue itemBody(const data::Json& item, const data::SetData& data);
// {name, englishName (empty where the same), imageUrl, tierChip {label, text, border}, ratingChip {label, fill, text, border} or empty,
// description (rich text with effects), traits [{name, iconUrl, description}], champions (tiles), items}.
QVariantMap augmentBody(const data::Json& augment, const data::SetData& data);
TraitBodyValue traitBody(const data::Json& trait, const data::SetData& data);

} // namespace qorvid::palette::detail
