#include "palette/assets/asset_catalog.h"

#include "palette/assets/asset_image_provider.h"
#include "palette/assets/asset_url.h"
#include "state/app_store.h"

#include <QQmlEngine>

namespace qorvid::palette {

AssetCatalog::AssetCatalog() : table_(std::make_shared<const data::AssetTable>(data::fixedAssetEntries())) {}

void AssetCatalog::publish(const data::SetData& setData)
{
    auto table = std::make_shared<const data::AssetTable>(data::assetTableOf(setData));
    const std::lock_guard lock(mutex_);
    table_ = std::move(table);
}

std::optional<data::AssetEntry> AssetCatalog::entryFor(const std::string& path) const
{
    std::shared_ptr<const data::AssetTable> table;
    {
        const std::lock_guard lock(mutex_);
        table = table_;
    }
    const auto it = table->find(path);
    if (it == table->end()) return std::nullopt;
    return it->second;
}

AssetCatalog* AssetCatalog::of(QQmlEngine& engine)
{
    auto* provider = dynamic_cast<AssetImageProvider*>(engine.imageProvider(QString::fromUtf8(assetProviderName)));
    return provider ? &provider->catalog() : nullptr;
}

state::StoreSubscription followSetData(state::AppStore& store, AssetCatalog& catalog)
{
    if (const auto& data = store.state()->data) catalog.publish(*data);
    return store.subscribe([&catalog](const state::AppSnapshotPtr& next, const state::AppSnapshotPtr& previous) {
        if (next->data && (!previous || next->data != previous->data)) catalog.publish(*next->data);
    });
}

} // namespace qorvid::palette
