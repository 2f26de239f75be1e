#pragma once

#include <QString>
#include <QUrl>

#include <string_view>

// Where the views load the asset table's images from: the "assets" image provider of the QML engine.
namespace qorvid::palette {

inline constexpr std::string_view assetProviderName = "assets";

// An asset path ("/images/items/x.png") as the address the views load it from
// ("image://assets/images/items/x.png"); an empty path stays empty (no picture). Art under the game-data
// mirror's address goes to the asset table too, as one encoded segment. Any other full address is kept
// only under the stats site's base address; any other (another host, "file:", "data:") is no picture.
QUrl resolveAssetUrl(const QString& path);

// The icon of a statIcons key: the stats site's icon through the program's fallback, or the program's
// own asset; empty for a key without icon. `opacity` below 1 fades it (the ability text's icons).
QUrl statIconUrl(std::string_view key, double opacity = 1.0);

// The asset path a picture address of the asset table stands for ("/images/items/x.png", or the full
// address of the mirror's art); empty for any other address.
QString assetPathOf(const QUrl& url);

// The picture at `url` as the asset table's drawn stand-in, never downloaded: what a view shows while
// the game's art for it is on its way.
QUrl standInPictureUrl(const QUrl& url);

// The picture at `url` with its corners rounded by `cornerFraction` of its width, cut by the asset table
// as it loads; an address outside the asset table is returned as it is (a square picture).
QUrl roundedPictureUrl(const QUrl& url, double cornerFraction);

} // namespace qorvid::palette
