#pragma once

#include "data/set_data.h"

#include <string>
#include <unordered_map>

namespace qorvid::data {

// What an image path of the asset table shows, so the program can draw a stand-in when it ships no
// file for the path. The title is what the stand-in writes (a name, an item's name); empty for art that
// stands for no record.
enum class AssetKind {
    Champion,         // title, cost
    Splash,           // title, cost
    Item,             // title
    Augment,          // title
    Trait,            // title
    BorderTreatment,  // variant: "Ornn", "Prismatic" or "Mythic"
    UnlockIcon,
    StatGlyph,        // variant: the statIcons key (the program's own icons of a stat)
    StatIcon,         // variant: the statIcons key (an icon of the stats site)
};

struct AssetEntry {
    AssetKind kind = AssetKind::Item;
    std::string title;
    double cost = 0;
    std::string variant;
    std::string remoteArt; // the game's art for this path on the game-data mirror; empty when none
};

// Path to entry.
using AssetTable = std::unordered_map<std::string, AssetEntry>;

// The paths every build answers: item border treatments, the unlock and stat icons, the art of augments
// without art.
AssetTable fixedAssetEntries();

// The fixed paths plus every image path the set data names: champions by `imageUrl` and by id, their
// splash images (for names that make a path of letters and digits), items by `imageUrl` and by id,
// augments by `imageUrl`, traits by `imageUrl` and by display name. The first record to name a path
// gives its entry. A record whose `imageUrl` (a champion's splash: `splashUrl`) is a full address names
// the mirror's art, kept as the entry's remoteArt.
AssetTable assetTableOf(const SetData& setData);

} // namespace qorvid::data
