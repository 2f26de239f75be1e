#include "palette/presentation/asset_helpers.h"

#include "data/asset_paths.h"
#include "data/record_view.h"
#include "data/stat_presentation.h"
#include "palette/assets/asset_catalog.h"
#include "palette/assets/asset_url.h"
#include "palette/presentation/qml_json.h"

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

QUrl Assets::statIconUrl(const QString& key) const { return palette::statIconUrl(key.toStdString()); }

QColor Assets::costColor(double cost) const
{
    const data::Rgb rgb = data::costRgb(cost);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QString Assets::traitIconPath(const QString& trait) const
{
    return QString::fromStdString(data::assets::traitIconPath(trait.toStdString()));
}

QString Assets::traitNameIconPath(const QString& traitName) const
{
    return QString::fromStdString(data::assets::traitNameIconPath(traitName.toStdString()));
}

QString Assets::championSplashPath(const QString& championName) const
{
    return QString::fromStdString(data::assets::championSplashPath(championName.toStdString()));
}

QVariantMap Assets::starScaledValues(double base) const
{
    const data::StarValues values = data::starScaledValues(base);
    return {{QStringLiteral("star1"), values.star1}, {QStringLiteral("star2"), values.star2}, {QStringLiteral("star3"), values.star3}};
}

QString Assets::traitDisplayNames(const QJSValue& keys, const QJSValue& traits) const
{
    const data::Json traitList = jsonFromQml(traits);
    return QString::fromStdString(data::traitDisplayNames(jsonFromQml(keys), data::viewsOf(&traitList)));
}

QUrl Assets::costIconUrl() const { return palette::resolveAssetUrl(costIconPath); }

} // namespace qorvid::palette
