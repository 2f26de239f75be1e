// The SettingsStore: its actions, what it writes, and what it restores.
#include "state/memory_storage.h"
#include "state/settings_store.h"
#include "tests/state/case_name.h"
#include "tests/state/console_capture.h"

#include <gtest/gtest.h>

using qorvid::data::Json;
namespace s = qorvid::state;

namespace {

constexpr const char* key = "settings-storage";

TEST(SettingsStore, ActionsReplaceTheirFieldWriteAndNotify)
{
    s::MemoryStorage storage;
    s::SettingsStore store(storage);
    EXPECT_TRUE(store.state()->showChampionImages);
    EXPECT_EQ(store.state()->globalHotkey, "CommandOrControl+Shift+I");
    std::vector<std::pair<s::SettingsSnapshotPtr, s::SettingsSnapshotPtr>> changes;
    const auto subscription = store.subscribe([&](const auto& next, const auto& previous) { changes.emplace_back(next, previous); });
    const s::SettingsSnapshotPtr first = store.state();
    store.setShowChampionImages(false);
    store.setGlobalHotkey("Alt+Space");
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].second, first);
    EXPECT_EQ(changes[1].second, changes[0].first);
    EXPECT_EQ(changes[1].first, store.state());
    EXPECT_TRUE(first->showChampionImages) << "a published snapshot never changes";
    EXPECT_EQ(storage.get(key).value().value(),
              R"({"state":{"showChampionImages":false,"globalHotkey":"Alt+Space","downloadArt":true,)"
              R"("paletteMonitor":"game","fixedMonitor":1,"hideOnFocusLoss":true,"gameLocale":"en_us"},"version":0})");

    store.setDownloadArt(false);
    EXPECT_FALSE(store.state()->downloadArt);
    EXPECT_FALSE(s::SettingsStore(storage).state()->downloadArt) << "restored as it was left";
}

struct SettingsRestoreCase {
    const char* name;
    const char* storedText;
    bool showChampionImages;
    const char* globalHotkey;
    const char* consoleLine; // empty when restoring stays silent
};

void PrintTo(const SettingsRestoreCase& c, std::ostream* out) { *out << c.name; }

class SettingsRestore : public testing::TestWithParam<SettingsRestoreCase> {};

TEST_P(SettingsRestore, TakesOnlyItsOwnVersion)
{
    s::MemoryStorage storage;
    storage.set(key, GetParam().storedText);
    const ConsoleCapture console;
    const s::SettingsStore store(storage);
    EXPECT_EQ(store.state()->showChampionImages, GetParam().showChampionImages);
    EXPECT_EQ(store.state()->globalHotkey, GetParam().globalHotkey);
    EXPECT_EQ(console.text(), GetParam().consoleLine);
    EXPECT_EQ(storage.get(key).value(), GetParam().storedText) << "restoring never writes";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsRestore,
    testing::Values(
        SettingsRestoreCase{"version 0", R"({"state":{"showChampionImages":false,"globalHotkey":"Alt+Q"},"version":0})",
                            false, "Alt+Q", ""},
        SettingsRestoreCase{"a partial state keeps the other default", R"({"state":{"globalHotkey":"Alt+Q"},"version":0})",
                            true, "Alt+Q", ""},
        SettingsRestoreCase{"another version is logged and ignored",
                            R"({"state":{"showChampionImages":false,"globalHotkey":"Alt+Q"},"version":1})", true,
                            "CommandOrControl+Shift+I",
                            "[Store] Ignored the stored 'settings-storage': version 1 cannot be migrated to version 0\n"},
        SettingsRestoreCase{"no version is used", R"({"state":{"globalHotkey":"Alt+Q"}})", true, "Alt+Q", ""},
        SettingsRestoreCase{"unparseable text is ignored silently", "globalHotkey=Alt+Q", true,
                            "CommandOrControl+Shift+I", ""},
        SettingsRestoreCase{"a field of the wrong type keeps its default",
                            R"({"state":{"showChampionImages":"no","globalHotkey":null},"version":0})", true,
                            "CommandOrControl+Shift+I", ""}),
    [](const testing::TestParamInfo<SettingsRestoreCase>& info) { return caseName(info.param.name); });

TEST(SettingsStore, PlacementAndFocusRuleAreRestoredAsLeft)
{
    s::MemoryStorage storage;
    s::SettingsStore store(storage);
    EXPECT_EQ(store.state()->paletteMonitor, s::PaletteMonitor::Game);
    EXPECT_TRUE(store.state()->hideOnFocusLoss);
    store.setPaletteMonitor(s::PaletteMonitor::Fixed, 2);
    store.setHideOnFocusLoss(false);
    const s::SettingsStore restored(storage);
    EXPECT_EQ(restored.state()->paletteMonitor, s::PaletteMonitor::Fixed);
    EXPECT_EQ(restored.state()->fixedMonitor, 2);
    EXPECT_FALSE(restored.state()->hideOnFocusLoss);

    store.setPaletteMonitor(s::PaletteMonitor::Fixed, 0);
    EXPECT_EQ(store.state()->fixedMonitor, 1) << "monitors are counted from 1";
}

TEST(SettingsStore, GameLanguageStartsAsTheSystemsAndKeepsThePlayersChoice)
{
    s::MemoryStorage storage;
    EXPECT_EQ(s::SettingsStore(storage, "ko_kr").state()->gameLocale, "ko_kr");
    EXPECT_EQ(s::SettingsStore(storage, "xx_yy").state()->gameLocale, "en_us") << "a language the game lacks";
    s::SettingsStore store(storage, "ko_kr");
    store.setGameLocale("vn_vn");
    EXPECT_EQ(store.state()->gameLocale, "vi_vn") << "the stale code names Vietnamese";
    const s::SettingsSnapshotPtr before = store.state();
    store.setGameLocale("klingon");
    EXPECT_EQ(store.state(), before) << "an unknown language changes nothing";
    EXPECT_EQ(s::SettingsStore(storage, "pt_br").state()->gameLocale, "vi_vn") << "the choice outlives the system's";

    storage.set(key, R"({"state":{"gameLocale":"vn_xx"},"version":0})");
    EXPECT_EQ(s::SettingsStore(storage, "ja_jp").state()->gameLocale, "ja_jp") << "an unreadable choice is none";
}

struct PlacementRestoreCase {
    const char* name;
    const char* storedState;
    s::PaletteMonitor monitor;
    int fixedMonitor;
};

void PrintTo(const PlacementRestoreCase& c, std::ostream* out) { *out << c.name; }

class PlacementRestore : public testing::TestWithParam<PlacementRestoreCase> {};

TEST_P(PlacementRestore, KeepsTheDefaultForWhatItCannotRead)
{
    s::MemoryStorage storage;
    storage.set(key, std::string(R"({"state":)") + GetParam().storedState + R"(,"version":0})");
    const s::SettingsStore store(storage);
    EXPECT_EQ(store.state()->paletteMonitor, GetParam().monitor);
    EXPECT_EQ(store.state()->fixedMonitor, GetParam().fixedMonitor);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementRestore,
    testing::Values(
        PlacementRestoreCase{"the pointer", R"({"paletteMonitor":"pointer"})", s::PaletteMonitor::Pointer, 1},
        PlacementRestoreCase{"monitor 3", R"({"paletteMonitor":"fixed","fixedMonitor":3})", s::PaletteMonitor::Fixed, 3},
        PlacementRestoreCase{"an unknown rule", R"({"paletteMonitor":"left"})", s::PaletteMonitor::Game, 1},
        PlacementRestoreCase{"monitor 0", R"({"paletteMonitor":"fixed","fixedMonitor":0})", s::PaletteMonitor::Fixed, 1},
        PlacementRestoreCase{"a monitor far out of range", R"({"paletteMonitor":"fixed","fixedMonitor":99999999999})",
                             s::PaletteMonitor::Fixed, 1},
        PlacementRestoreCase{"a monitor as text", R"({"paletteMonitor":"fixed","fixedMonitor":"2"})",
                             s::PaletteMonitor::Fixed, 1}),
    [](const testing::TestParamInfo<PlacementRestoreCase>& info) { return caseName(info.param.name); });

} // namespace
