#include "state/settings_store.h"

#include "data/json.h"
#include "state/console_log.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace qorvid::state {

namespace {

constexpr std::pair<PaletteMonitor, std::string_view> monitorNames[] = {
    {PaletteMonitor::Game, "game"}, {PaletteMonitor::Pointer, "pointer"}, {PaletteMonitor::Fixed, "fixed"}};

std::string_view nameOf(PaletteMonitor monitor)
{
    for (const auto& [value, name] : monitorNames)
        if (value == monitor) return name;
    return monitorNames[0].second;
}

// An unknown name or a monitor below 1 keeps the default: a hand-edited file never hides the palette.
void mergeMonitor(SettingsSnapshot& settings, const data::Json& stored)
{
    const auto monitor = stored.find("paletteMonitor");
    if (monitor == stored.end() || !monitor->is_string()) return;
    for (const auto& [value, name] : monitorNames)
        if (monitor->get<std::string>() == name) settings.paletteMonitor = value;
    if (const auto fixed = stored.find("fixedMonitor"); fixed != stored.end() && fixed->is_number_integer()
        && fixed->get<long long>() >= 1 && fixed->get<long long>() <= maxFixedMonitor)
        settings.fixedMonitor = fixed->get<int>();
}

void mergeStored(SettingsSnapshot& settings, const data::Json& stored)
{
    if (const auto show = stored.find("showChampionImages"); show != stored.end() && show->is_boolean())
        settings.showChampionImages = show->get<bool>();
    if (const auto hotkey = stored.find("globalHotkey"); hotkey != stored.end() && hotkey->is_string())
        settings.globalHotkey = hotkey->get<std::string>();
    if (const auto art = stored.find("downloadArt"); art != stored.end() && art->is_boolean())
        settings.downloadArt = art->get<bool>();
    if (const auto hide = stored.find("hideOnFocusLoss"); hide != stored.end() && hide->is_boolean())
        settings.hideOnFocusLoss = hide->get<bool>();
    mergeMonitor(settings, stored);
    if (const auto locale = stored.find("gameLocale"); locale != stored.end() && locale->is_string())
        if (const data::GameLocale* known = data::gameLocaleOf(locale->get<std::string>())) settings.gameLocale = known->code;
}

std::string versionText(double version)
{
    std::ostringstream text;
    text << version;
    return text.str();
}

} // namespace

SettingsStore::SettingsStore(KeyValueStorage& storage, std::string_view defaultGameLocale)
    : storage_(storage, std::string(settingsStorageKey), settingsStorageVersion)
{
    SettingsSnapshot settings;
    if (const data::GameLocale* known = data::gameLocaleOf(defaultGameLocale)) settings.gameLocale = known->code;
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
                               {"downloadArt", current_->downloadArt},
                               {"paletteMonitor", nameOf(current_->paletteMonitor)},
                               {"fixedMonitor", current_->fixedMonitor},
                               {"hideOnFocusLoss", current_->hideOnFocusLoss},
                               {"gameLocale", current_->gameLocale}};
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

void SettingsStore::setPaletteMonitor(PaletteMonitor monitor, int fixedMonitor)
{
    change([&](SettingsSnapshot& s) {
        s.paletteMonitor = monitor;
        s.fixedMonitor = std::clamp(fixedMonitor, 1, maxFixedMonitor);
    });
}

void SettingsStore::setHideOnFocusLoss(bool hide)
{
    change([&](SettingsSnapshot& s) { s.hideOnFocusLoss = hide; });
}

void SettingsStore::resetToDefaults()
{
    // The game language stays: the data on screen is in it, and changing it would fetch it anew.
    change([](SettingsSnapshot& s) {
        SettingsSnapshot defaults;
        defaults.gameLocale = std::move(s.gameLocale);
        s = std::move(defaults);
    });
}

void SettingsStore::setGameLocale(std::string_view locale)
{
    const data::GameLocale* known = data::gameLocaleOf(locale);
    if (!known) return;
    change([&](SettingsSnapshot& s) { s.gameLocale = known->code; });
}

} // namespace qorvid::state
