#pragma once

#include "palette/assets/asset_catalog.h"

#include <QQuickAsyncImageProvider>
#include <QString>

#include <memory>

namespace qorvid::services {
class ArtCache;
} // namespace qorvid::services

namespace qorvid::palette {

class RemoteStatIcons;

// The asset table of the views: answers "image://assets/<path>" with the file the program ships under
// assets/ for that path, else, for a path of the catalog, a stand-in drawn for it; a stats-site icon comes
// from the site when it answers, else the program's glyph of the stat. Any other path fails to load,
// and the views hide the image. A path whose entry names the game's art on the mirror answers that art
// through the art cache (downloaded only while downloading is on), else the stand-in; a "standIn=1"
// query asks for the stand-in alone. An "opacity" query (0 to 1) fades the answer; a "corner" query (a
// fraction of the width, at most 0.5) rounds its corners.
class AssetImageProvider : public QQuickAsyncImageProvider {
public:
    // `fileRoot` is where the shipped files live (":/qorvid/assets" in the program).
    // `art` may be null: no art is downloaded.
    AssetImageProvider(std::shared_ptr<AssetCatalog> catalog, RemoteStatIcons* statIcons, QString fileRoot,
                       services::ArtCache* art = nullptr);

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

    AssetCatalog& catalog() { return *catalog_; }

private:
    std::shared_ptr<AssetCatalog> catalog_;
    RemoteStatIcons* statIcons_;
    QString fileRoot_;
    services::ArtCache* art_;
};

// Settings of the asset table that tests replace: the stats site and the folder of shipped files.
struct AssetTableSettings {
    QString statsSiteUrl;
    QString fileRoot = QStringLiteral(":/qorvid/assets");
    QString artDirectory = {}; // where the game's art is cached; empty: no art is downloaded
};
AssetTableSettings defaultAssetTableSettings();

// Registers the asset table's image provider in `engine` under assetProviderName, answering the paths of
// `catalog`, with the game's art from `art` (none when null).
void installAssetTable(QQmlEngine& engine, const AssetTableSettings& settings = defaultAssetTableSettings(),
                       std::shared_ptr<AssetCatalog> catalog = std::make_shared<AssetCatalog>(),
                       services::ArtCache* art = nullptr);

} // namespace qorvid::palette
