// Where the palette opens: the monitor chosen from the desktop of the moment and the rule the player set,
// and the palette's corner on it.
#include "lib/placement/window_placement.h"
#include "tests/state/case_name.h"

#include <gtest/gtest.h>

#include <optional>

namespace h = qorvid::host;
using qorvid::state::PaletteMonitor;

namespace {

// Two 1920 x 1080 monitors side by side (the primary on the left) and a 1280 x 1024 one below the left.
const std::vector<h::Rect> threeMonitors{{0, 0, 1920, 1080}, {1920, 0, 1920, 1080}, {0, 1080, 1280, 1024}};

struct PlacementCase {
    const char* name;
    std::vector<h::Rect> monitors;
    std::optional<h::Rect> focusedWindow;
    std::optional<h::Point> pointer;
    h::PlacementRule rule;
    std::optional<std::size_t> chosen;
};

void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }

class ChooseMonitor : public testing::TestWithParam<PlacementCase> {};

TEST_P(ChooseMonitor, FollowsTheRuleAndNeverPicksAMissingMonitor)
{
    const PlacementCase& c = GetParam();
    EXPECT_EQ(h::chooseMonitor({c.monitors, c.focusedWindow, c.pointer}, c.rule), c.chosen);
}

constexpr h::PlacementRule game{PaletteMonitor::Game, 1};
constexpr h::PlacementRule pointer{PaletteMonitor::Pointer, 1};
constexpr h::PlacementRule monitor(int number) { return {PaletteMonitor::Fixed, number}; }

INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseMonitor,
    testing::Values(
        PlacementCase{"the game full-screen on the right", threeMonitors, h::Rect{1920, 0, 1920, 1080}, h::Point{10, 10},
                      game, 1},
        PlacementCase{"the game on the lower monitor", threeMonitors, h::Rect{0, 1080, 1280, 1024}, h::Point{10, 10},
                      game, 2},
        PlacementCase{"a window across two monitors goes where most of it is", threeMonitors,
                      h::Rect{1700, 100, 800, 600}, h::Point{10, 10}, game, 1},
        PlacementCase{"no focused window: the pointer's monitor", threeMonitors, std::nullopt, h::Point{2000, 500},
                      game, 1},
        PlacementCase{"a focused window off every monitor: the pointer's", threeMonitors, h::Rect{5000, 0, 100, 100},
                      h::Point{100, 1500}, game, 2},
        PlacementCase{"neither window nor pointer: the primary", threeMonitors, std::nullopt, std::nullopt, game, 0},
        PlacementCase{"pointer off every monitor: the primary", threeMonitors, std::nullopt, h::Point{-50, -50}, game, 0},
        PlacementCase{"the pointer rule ignores the game", threeMonitors, h::Rect{1920, 0, 1920, 1080},
                      h::Point{100, 1500}, pointer, 2},
        PlacementCase{"the pointer rule without a pointer: the primary", threeMonitors, h::Rect{1920, 0, 1920, 1080},
                      std::nullopt, pointer, 0},
        PlacementCase{"always monitor 2", threeMonitors, h::Rect{0, 0, 1920, 1080}, h::Point{100, 1500}, monitor(2), 1},
        PlacementCase{"always monitor 3 after it was unplugged follows the game",
                      {{0, 0, 1920, 1080}, {1920, 0, 1920, 1080}}, h::Rect{1920, 0, 1920, 1080}, h::Point{10, 10},
                      monitor(3), 1},
        PlacementCase{"the game's monitor unplugged: the pointer's", {{0, 0, 1920, 1080}},
                      h::Rect{1920, 0, 1920, 1080}, h::Point{10, 10}, game, 0},
        PlacementCase{"one monitor only", {{0, 0, 1280, 800}}, std::nullopt, std::nullopt, monitor(2), 0},
        PlacementCase{"no monitor at all", {}, h::Rect{0, 0, 10, 10}, h::Point{1, 1}, game, std::nullopt}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return caseName(info.param.name); });

struct CornerCase {
    const char* name;
    h::Rect area;
    int width;
    int height;
    h::Point corner;
};

void PrintTo(const CornerCase& c, std::ostream* out) { *out << c.name; }

class CenteredIn : public testing::TestWithParam<CornerCase> {};

TEST_P(CenteredIn, KeepsTheCornerOnTheArea)
{
    const CornerCase& c = GetParam();
    EXPECT_EQ(h::centeredIn(c.area, c.width, c.height), c.corner);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CenteredIn,
    testing::Values(CornerCase{"centered on the primary", {0, 0, 1920, 1080}, 820, 600, {550, 240}},
                    CornerCase{"centered on a monitor right of it", {1920, 0, 1920, 1080}, 820, 600, {2470, 240}},
                    CornerCase{"centered on a monitor left of the primary", {-1280, 100, 1280, 1024}, 820, 600,
                               {-1050, 312}},
                    CornerCase{"a monitor smaller than the palette", {1920, 0, 800, 480}, 820, 600, {1920, 0}}),
    [](const testing::TestParamInfo<CornerCase>& info) { return caseName(info.param.name); });

} // namespace
