#include "data/asset_table.h"

#include "data/asset_paths.h"
#include "data/english_name.h"
#include "data/markup.h"
#include "data/prettify_name.h"
#include "data/record.h"
#include "data/stat_presentation.h"
#include "data/text_case.h"

namespace qorvid::data {

namespace {

void add(AssetTable& table, std::string_view path, AssetEntry entry)
{
    if (path.empty()) return;
    table.try_emplace(std::string(path), std::move(entry));
}

std::string titleOf(const Json& record)
{
    const std::string_view name = trimmed(recordName(record));
    return name.empty() ? prettifyName(recordId(record)) : std::string(name);
}

// Splash paths keep punctuation other than blanks and apostrophes ("tft16_dr.mundo_…"); such paths
// name no splash image, and the detail view falls back to the champion's picture.
bool makesSplashPath(std::string_view name)
{
    bool any = false;
    for (const char c : name) {
        if (markup::isSpace(c) || c == '\'') continue;
        if (!markup::isLetter(c) && !markup::isDigit(c)) return false;
        any = true;
    }
    return any;
}

// A record's art on the game-data mirror: its image field when that is a full address.
std::string remoteArtOf(const Json& record, std::string_view field)
{
    const std::string_view url = stringField(record, field);
    return url.starts_with("https://") || url.starts_with("http://") ? std::string(url) : std::string();
}

bool isMissingArt(std::string_view path)
{
    return path.find("missing") != std::string_view::npos || path.find("placeholder") != std::string_view::npos;
}

} // namespace

AssetTable fixedAssetEntries()
{
    AssetTable table;
    add(table, assets::ornnBorderPath, {AssetKind::BorderTreatment, {}, 0, "Ornn", {}});
    add(table, assets::prismaticBorderPath, {AssetKind::BorderTreatment, {}, 0, "Prismatic", {}});
    add(table, assets::mythicBorderPath, {AssetKind::BorderTreatment, {}, 0, "Mythic", {}});
    add(table, assets::unlockIconPath, {AssetKind::UnlockIcon, {}, 0, {}, {}});
    add(table, assets::missingAugmentArtPath, {AssetKind::Augment, {}, 0, {}, {}});
    for (const StatIcon& icon : statIcons()) {
        if (icon.source == IconSource::Asset)
            add(table, icon.path, {AssetKind::StatGlyph, {}, 0, std::string(icon.key), {}});
        else
            add(table, assets::statIconPath(icon.key), {AssetKind::StatIcon, {}, 0, std::string(icon.key), {}});
    }
    return table;
}

AssetTable assetTableOf(const SetData& setData)
{
    AssetTable table = fixedAssetEntries();
    for (const RecordView& view : setData.champions()) {
        const Json& champion = *view.record;
        const AssetEntry entry{AssetKind::Champion, titleOf(champion), numberField(champion, "cost").value_or(0), {},
                               remoteArtOf(champion, "imageUrl")};
        add(table, stringField(champion, "imageUrl"), entry);
        if (!recordId(champion).empty()) add(table, assets::championImagePath(recordId(champion)), entry);
        if (makesSplashPath(englishNameOf(champion)))
            add(table, assets::championSplashPath(englishNameOf(champion)),
                {AssetKind::Splash, entry.title, entry.cost, {}, remoteArtOf(champion, "splashUrl")});
    }
    for (const RecordView& view : setData.items()) {
        const Json& item = *view.record;
        const AssetEntry entry{AssetKind::Item, titleOf(item), 0, {}, remoteArtOf(item, "imageUrl")};
        add(table, stringField(item, "imageUrl"), entry);
        if (!recordId(item).empty()) add(table, assets::itemImagePath(recordId(item)), entry);
    }
    for (const RecordView& view : setData.augments()) {
        const Json& augment = *view.record;
        const std::string_view path = stringField(augment, "imageUrl");
        add(table, path, {AssetKind::Augment, isMissingArt(path) ? std::string() : titleOf(augment), 0, {}, remoteArtOf(augment, "imageUrl")});
    }
    for (const RecordView& view : setData.traits()) {
        const Json& trait = *view.record;
        const AssetEntry entry{AssetKind::Trait, titleOf(trait), 0, {}, remoteArtOf(trait, "imageUrl")};
        add(table, stringField(trait, "imageUrl"), entry);
        if (!recordName(trait).empty()) add(table, assets::traitNameIconPath(recordName(trait)), entry);
    }
    return table;
}

} // namespace qorvid::data
