#pragma once

#include "data/asset_table.h"

#include <QImage>
#include <QSize>

#include <string_view>

// The pictures the program draws for asset paths it ships no file for: we ship no game art, so every
// path of the asset table answers a stand-in that reads well at the size it is shown.
namespace qorvid::palette {

// The stand-in of an entry at `size` (the kind's natural size when `size` is not valid): a champion's
// initials on its cost color, a glyph on the kind's color for items, augments and traits, a wide card
// with the name for a splash image, a frame for a border treatment, a padlock for the unlock icon, a
// stat's glyph for stat icons.
QImage drawStandIn(const data::AssetEntry& entry, QSize size);

// The program's own glyph of a stat: its short label on the stat's color.
QImage drawStatGlyph(std::string_view statKey, QSize size);

} // namespace qorvid::palette
