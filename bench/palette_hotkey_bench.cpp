// The global hotkey as the player feels it: the real program runs under an X server with a window manager
// (bench/palette_bench.sh starts both); the benchmark presses Ctrl+Shift+I like a keyboard (XTest) while
// the palette is hidden, and times until the palette is viewable and has the keyboard focus.
// QORVID_BINARY names the program; an X error on a helper window of Qt's that vanishes mid-search is
// ignored, and the program ends with the benchmark.
#include "bench/x_program.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

using namespace qorvid::bench;

void pressHotkey(Display* display)
{
    const KeyCode control = XKeysymToKeycode(display, XK_Control_L);
    const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
    const KeyCode i = XKeysymToKeycode(display, XK_i);
    for (const KeyCode key : {control, shift, i}) XTestFakeKeyEvent(display, key, True, CurrentTime);
    XFlush(display);
    for (const KeyCode key : {i, shift, control}) XTestFakeKeyEvent(display, key, False, 10);
    XFlush(display);
}

// Each iteration hides the palette with the hotkey (untimed), then times the hotkey press that shows it
// until the palette is viewable and has the keyboard focus.
void HotkeyToShownWithFocus(benchmark::State& state)
{
    XSession x;
    RunningProgram program;
    Window palette = 0;
    if (!x.waitUntil([&] { return (palette = x.windowOf(program.pid())) != 0; }, std::chrono::seconds(30))
        || !x.waitUntil([&] { return x.activeWindow() == palette; }, std::chrono::seconds(10))) {
        state.SkipWithError("the palette never came up with focus");
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::vector<double> samples;
    for (auto _ : state) {
        pressHotkey(x.display());
        if (!x.waitUntil([&] { return !x.isViewable(palette) && x.focusedWindow() != palette; },
                         std::chrono::seconds(5))) {
            state.SkipWithError("the hotkey did not hide the palette");
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const auto start = Clock::now();
        pressHotkey(x.display());
        if (!x.waitUntil([&] { return x.isViewable(palette) && x.focusedWindow() == palette; },
                         std::chrono::seconds(5))) {
            state.SkipWithError("the hotkey did not show the palette with focus");
            return;
        }
        const auto elapsed = Clock::now() - start;
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
        samples.push_back(std::chrono::duration<double, std::milli>(elapsed).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    state.counters["median_ms"] = percentile(samples, 0.5);
    state.counters["p90_ms"] = percentile(samples, 0.9);
}
BENCHMARK(HotkeyToShownWithFocus)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace
