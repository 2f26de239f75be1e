#pragma once

#include "data/game_locales.h"
#include "state/key_value_storage.h"
#include "state/persisted_item.h"
#include "state/store_listeners.h"

#include <memory>
#include <string>
#include <string_view>

namespace qorvid::state {

inline constexpr std::string_view defaultGlobalHotkey = "CommandOrControl+Shift+I";

// Where the palette opens: on the monitor that holds the focused window (the game), on the pointer's,
// or always on one monitor.
enum class PaletteMonitor { Game, Pointer, Fixed };
inline constexpr int maxFixedMonitor = 16;

// The player's settings; all persisted.
struct SettingsSnapshot {
    bool showChampionImages = true;
    bool downloadArt = true; // the game's art is downloaded from the game-data mirror
    std::string globalHotkey{defaultGlobalHotkey}; // the accelerator to restore at start-up
    PaletteMonitor paletteMonitor = PaletteMonitor::Game;
    int fixedMonitor = 1;        // with PaletteMonitor::Fixed; counted from 1
    bool hideOnFocusLoss = true; // the palette hides when the focus goes to another window (the game)
    std::string gameLocale{data::englishLocale}; // the game language Update Data brings (data::gameLocales)
};

using SettingsSnapshotPtr = std::shared_ptr<const SettingsSnapshot>;

// The SettingsStore's entry in the local storage. This schema has no migration: a stored value of
// another version is logged and ignored.
inline constexpr std::string_view settingsStorageKey = "settings-storage";
inline constexpr int settingsStorageVersion = 0;

// The settings, restored from the local storage when created; every action writes them back and then
// calls the listeners with (new, previous).
class SettingsStore {
public:
    using Listener = StoreListeners<SettingsSnapshot>::Listener;

    // `defaultGameLocale` is the game language until the player chooses one (data::defaultGameLocale of
    // the system's locale).
    explicit SettingsStore(KeyValueStorage& storage, std::string_view defaultGameLocale = data::englishLocale);

    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    const SettingsSnapshotPtr& state() const { return current_; }
    [[nodiscard]] StoreSubscription subscribe(Listener listener) { return listeners_.add(std::move(listener)); }

    void setShowChampionImages(bool show);
    void setGlobalHotkey(std::string accelerator);
    void setDownloadArt(bool download);
    void setPaletteMonitor(PaletteMonitor monitor, int fixedMonitor);
    void setHideOnFocusLoss(bool hide);
    // Every setting back at its default but the game language.
    void resetToDefaults();
    // A code the game has no language for changes nothing; the stale "vn_vn" is stored as "vi_vn".
    void setGameLocale(std::string_view locale);

private:
    template <typename Edit>
    void change(Edit&& edit);

    PersistedItem storage_;
    SettingsSnapshotPtr current_;
    StoreListeners<SettingsSnapshot> listeners_;
};

} // namespace qorvid::state
