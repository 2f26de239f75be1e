#pragma once

#include "data/asset_table.h"
#include "data/set_data.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

class QQmlEngine;

namespace qorvid::state {
class AppStore;
class StoreSubscription;
} // namespace qorvid::state

namespace qorvid::palette {

// The paths the asset table answers: the fixed paths, plus every image path of the set data in use.
// The interface publishes each new set data here; the image provider reads it from its loader threads.
class AssetCatalog {
public:
    AssetCatalog();

    // Replaces the data paths by those of `setData`.
    void publish(const data::SetData& setData);
    // The entry of an asset path ("/images/champions/tft16_briar.png"), or nothing.
    std::optional<data::AssetEntry> entryFor(const std::string& path) const;

    // The catalog of the image provider installed in `engine`, or null when there is none.
    static AssetCatalog* of(QQmlEngine& engine);

private:
    mutable std::mutex mutex_;
    std::shared_ptr<const data::AssetTable> table_;
};

// Keeps the catalog on the store's set data: publishes it now, when there is one, and after every load.
[[nodiscard]] state::StoreSubscription followSetData(state::AppStore& store, AssetCatalog& catalog);

} // namespace qorvid::palette
