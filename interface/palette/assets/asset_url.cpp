#include "assets/asset_url.h"

#include "asset_paths.h"
#include "stat_presentation.h"

#include <QUrlQuery>

namespace qorvid::palette {

QUrl resolveAssetUrl(const QString& path)
{
    if (path.isEmpty() || path.contains(QStringLiteral("://"))) return QUrl(path);
    const QString relative = path.startsWith(u'/') ? path.mid(1) : path;
    return QUrl(QStringLiteral("image://%1/%2").arg(QString::fromUtf8(assetProviderName), relative));
}

QUrl statIconUrl(std::string_view key, double opacity)
{
    const data::StatIcon* icon = data::statIconOf(key);
    if (!icon) return {};
    const std::string path = icon->source == data::IconSource::Asset ? std::string(icon->path) : data::assets::statIconPath(key);
    QUrl url = resolveAssetUrl(QString::fromStdString(path));
    if (opacity < 1.0) url.setQuery(QStringLiteral("opacity=%1").arg(opacity));
    return url;
}

QUrl roundedPictureUrl(const QUrl& url, double cornerFraction)
{
    if (url.scheme() != u"image" || url.host() != QString::fromUtf8(assetProviderName) || cornerFraction <= 0) return url;
    QUrl rounded = url;
    QUrlQuery query(url);
    query.removeAllQueryItems(QStringLiteral("corner"));
    query.addQueryItem(QStringLiteral("corner"), QString::number(cornerFraction));
    rounded.setQuery(query);
    return rounded;
}

} // namespace qorvid::palette
