#include "palette/presentation/asset_helpers.h"

#include "palette/assets/asset_catalog.h"
#include "palette/assets/asset_url.h"

#include <QQmlEngine>

namespace qorvid::palette {

namespace {
const QString costIconPath = QStringLiteral("/glyphs/cost.svg");
}

QUrl Assets::resolveAssetUrl(const QString& path) const { return palette::resolveAssetUrl(path); }

QUrl Assets::standInWhileLoading(const QUrl& url) const
{
    QQmlEngine* engine = qmlEngine(this);
    const QString path = assetPathOf(url);
    AssetCatalog* catalog = engine && !path.isEmpty() ? AssetCatalog::of(*engine) : nullptr;
    const std::optional<data::AssetEntry> entry = catalog ? catalog->entryFor(path.toStdString()) : std::nullopt;
    return entry && !entry->remoteArt.empty() ? standInPictureUrl(url) : QUrl();
}

QUrl Assets::roundedPictureUrl(const QUrl& url, double radius, double side) const
{
    return side > 0 ? palette::roundedPictureUrl(url, radius / side) : url;
}

QUrl Assets::costIconUrl() const { return palette::resolveAssetUrl(costIconPath); }

} // namespace qorvid::palette
