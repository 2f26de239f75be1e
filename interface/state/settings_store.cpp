#include "state/settings_store.h"

#include "data/json.h"
#include "state/console_log.h"

#include <sstream>

namespace qorvid::state {

namespace {

void mergeStored(SettingsSnapshot& settings, const data::Json& stored)
{
    if (const auto show = stored.find("showChampionImages"); show != stored.end() && show->is_boolean())
        settings.showChampionImages = show->get<bool>();
    if (const auto hotkey = stored.find("globalHotkey"); hotkey != stored.end() && hotkey->is_string())
        settings.globalHotkey = hotkey->get<std::string>();
    if (const auto art = stored.find("downloadArt"); art != stored.end() && art->is_boolean())
        settings.downloadArt = art->get<bool>();
}

std::string versionText(double version)
{
    std::ostringstream text;
    text << version;
    return text.str();
}

} // namespace

SettingsStore::SettingsStore(KeyValueStorage& storage)
    : storage_(storage, std::string(settingsStorageKey), settingsStorageVersion)
{
    SettingsSnapshot settings;
    if (const auto stored = storage_.restore()) {
        if (stored->version && *stored->version != settingsStorageVersion)
            logToConsole("[Store] Ignored the stored '" + storage_.key() + "': version " + versionText(*stored->version)
                         + " cannot be migrated to version " + std::to_string(settingsStorageVersion));
        else
            mergeStored(settings, stored->state);
    }
    current_ = std::make_shared<const SettingsSnapshot>(std::move(settings));
}

template <typename Edit>
void SettingsStore::change(Edit&& edit)
{
    auto next = std::make_shared<SettingsSnapshot>(*current_);
    edit(*next);
    SettingsSnapshotPtr previous = std::exchange(current_, std::move(next));
    const data::Json fields = {{"showChampionImages", current_->showChampionImages}, {"globalHotkey", current_->globalHotkey},
                               {"downloadArt", current_->downloadArt}};
    storage_.write(fields.dump());
    listeners_.notify(current_, previous);
}

void SettingsStore::setShowChampionImages(bool show)
{
    change([&](SettingsSnapshot& s) { s.showChampionImages = show; });
}

void SettingsStore::setGlobalHotkey(std::string accelerator)
{
    change([&](SettingsSnapshot& s) { s.globalHotkey = std::move(accelerator); });
}

void SettingsStore::setDownloadArt(bool download)
{
    change([&](SettingsSnapshot& s) { s.downloadArt = download; });
}

} // namespace qorvid::state
