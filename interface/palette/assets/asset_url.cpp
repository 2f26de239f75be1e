#include "palette/assets/asset_url.h"

#include "data/asset_paths.h"
#include "data/build_settings.h"
#include "data/stat_presentation.h"
#include "services/qt_text.h"
#include "state/set_data_pipeline.h"

#include <QUrlQuery>

namespace qorvid::palette {

using services::qText;

namespace {

// The sites whose images a document may name by full address.
bool isTrustedImageAddress(const QString& address)
{
    for (const std::string_view base : {data::build::statsSiteUrl}) {
        const QString prefix = qText(base) + u'/';
        if (base.size() > 0 && address.startsWith(prefix)) return true;
    }
    return false;
}

// The game-data mirror's art ("<mirror>/game/…png"): answered by the asset table, which knows the record
// it stands for.
bool isMirrorArtAddress(const QString& address)
{
    const QString base = QString::fromStdString(state::mirrorBaseUrl());
    return !base.isEmpty() && address.startsWith(base + QStringLiteral("/game/"));
}

} // namespace

QUrl resolveAssetUrl(const QString& path)
{
    if (path.isEmpty()) return {};
    if (isMirrorArtAddress(path))
        return QUrl(QStringLiteral("image://%1/").arg(QString::fromUtf8(assetProviderName)) + QString::fromLatin1(QUrl::toPercentEncoding(path)));
    if (!QUrl(path).scheme().isEmpty()) return isTrustedImageAddress(path) ? QUrl(path) : QUrl();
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

QString assetPathOf(const QUrl& url)
{
    if (url.scheme() != u"image" || url.host() != QString::fromUtf8(assetProviderName)) return {};
    const QString path = QUrl::fromPercentEncoding(url.path(QUrl::FullyEncoded).mid(1).toUtf8());
    return path.startsWith(u"https://") || path.startsWith(u"http://") ? path : u'/' + path;
}

QUrl standInPictureUrl(const QUrl& url)
{
    QUrl standIn = url;
    QUrlQuery query(url);
    query.removeAllQueryItems(QStringLiteral("standIn"));
    query.addQueryItem(QStringLiteral("standIn"), QStringLiteral("1"));
    standIn.setQuery(query);
    return standIn;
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
