#pragma once

#include "palette/rows/portrait_presenter.h"
#include "palette/rows/row_presenter.h"
#include "palette/rows/row_styles.h"

#include <QColor>
#include <QVariantMap>

// The row and portrait presentations as the maps the views bind to. Asset paths become addresses of
// the asset table (resolveAssetUrl); colors become QColor.
namespace qorvid::palette {

QColor qColor(styles::Color color);
QVariantMap pillVariant(const styles::PillStyle& style);  // {fill, text, border}
QVariantMap gradientVariant(const styles::Gradient& gradient); // {bottom, top}

// A result row, with the keys documented at the top of ResultRow.qml.
QVariantMap rowVariant(const RowPresentation& row);

// A portrait: {imageUrl, border, found, unlockable, starBadge, tooltip, strips: [{itemId, imageUrl, name}]}.
QVariantMap portraitVariant(const PortraitPresentation& portrait);

// The hover cards: {unlockable, abilityText, abilityVariables (JSON text), unlockLine} and
// {name, stats (JSON text), description (rich text)}; empty maps for none.
QVariantMap championCardVariant(const std::optional<ChampionCard>& card);
QVariantMap itemCardVariant(const std::optional<ItemCard>& card);

} // namespace qorvid::palette
