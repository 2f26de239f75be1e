// The palette's window settings in the settings view: each choice's text and the choice a click moves to.
#include "palette/settings/window_settings.h"
#include "tests/state/case_name.h"

#include <gtest/gtest.h>

namespace p = qorvid::palette;
using qorvid::state::PaletteMonitor;

namespace {

struct ChoiceCase {
    const char* name;
    p::PlacementChoice choice;
    int monitorCount;
    const char* text;
    p::PlacementChoice next;
};

void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }

class PlacementChoices : public testing::TestWithParam<ChoiceCase> {};

TEST_P(PlacementChoices, ReadAndCycleThroughTheMonitorsThereAre)
{
    const ChoiceCase& c = GetParam();
    EXPECT_EQ(p::placementText(c.choice), c.text);
    EXPECT_EQ(p::nextPlacement(c.choice, c.monitorCount), c.next);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementChoices,
    testing::Values(
        ChoiceCase{"the game, then the pointer", {PaletteMonitor::Game, 1}, 2, "where the game is",
                   {PaletteMonitor::Pointer, 1}},
        ChoiceCase{"the pointer, then monitor 1", {PaletteMonitor::Pointer, 1}, 2, "where the pointer is",
                   {PaletteMonitor::Fixed, 1}},
        ChoiceCase{"monitor 1 of 2, then monitor 2", {PaletteMonitor::Fixed, 1}, 2, "always monitor 1",
                   {PaletteMonitor::Fixed, 2}},
        ChoiceCase{"the last monitor, then the game", {PaletteMonitor::Fixed, 2}, 2, "always monitor 2",
                   {PaletteMonitor::Game, 1}},
        ChoiceCase{"an unplugged monitor, then the game", {PaletteMonitor::Fixed, 3}, 1, "always monitor 3",
                   {PaletteMonitor::Game, 1}}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return caseName(info.param.name); });

} // namespace
