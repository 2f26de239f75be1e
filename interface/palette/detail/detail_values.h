#pragma once

#include "data/json.h"
#include "data/pairing.h"
#include "data/set_data.h"
#include "palette/detail/body_values.h"
#include "palette/rows/row_styles.h"
#include "services/qt_text.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <string_view>

// The values the detail bodies share, finished for QML: texts, colors, image addresses, item and
// champion entries with what their tooltips show.
namespace qorvid::palette::detail {

using services::qText;
QColor costColor(double cost);
// A chip of a body in the style's colors.
ChipValue chipValue(const QString& label, const styles::PillStyle& style);
// A number as the player reads it: 29, 0.1, 2.5.
QString numberText(const data::Json& value);
// "Breakpoints: 2 / 4 / 6", or empty when the trait has none.
QString breakpointsLine(const data::Json& trait);

// An item for an ItemIcon and its card.
ItemEntryValue itemEntry(const data::Json& item);
// The entries of the items, in their order.
QList<ItemEntryValue> itemEntries(const data::RecordList& items);
// A champion's tile, its line being the cost, " Cost •" and the display names of its traits.
ChampionTileValue championTile(const data::Json& champion, const data::SetData& data);
// The tiles of the champions, in their order.
QList<ChampionTileValue> championTiles(const data::RecordList& champions, const data::SetData& data);
// A trait chip's icon addresses, tried in order until one loads: the icon by the trait's name, its
// imageUrl, else the icon path of `fallbackKey`.
QStringList traitIconCandidates(const data::Json& trait, std::string_view fallbackKey);
// The description of a trait with its effects, one line per breakpoint.
QString traitDescription(const data::Json& trait, bool withEffects = true);

// The member's value, or null when absent.
const data::Json* member(const data::Json& record, std::string_view key);

} // namespace qorvid::palette::detail
