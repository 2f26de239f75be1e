// The real program as the player's machine carries it (run under an X server with a window manager;
// bench/palette_bench.sh starts both): how long a cold start takes until the palette is mapped and first
// painted, how much memory it holds 5 s after the start, and how much CPU it uses while shown and while
// hidden with nobody touching it. QORVID_BINARY names the program.
#include "bench/x_program.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

using namespace qorvid::bench;
using namespace std::chrono_literals;

// Each iteration starts the program with an empty data directory and times from the start to the palette
// window being viewable (the iteration's time), to its first painted frame, and reads its resident memory
// 5 s after the start.
void ColdStart(benchmark::State& state)
{
    XSession x;
    std::vector<double> mapped, painted, memory;
    for (auto _ : state) {
        // A window not yet painted shows what was behind it (the palette is centered on the screen).
        const unsigned long desktop = x.centerPixel(x.root());
        RunningProgram program;
        Window palette = 0;
        if (!x.waitUntil([&] { return (palette = x.windowOf(program.pid())) != 0 && x.isViewable(palette); }, 30s,
                         1ms)) {
            state.SkipWithError("the palette was never mapped");
            return;
        }
        const auto shown = Clock::now() - program.started();
        if (!x.waitUntil([&] { return x.centerPixel(palette) != desktop; }, 10s, 1ms)) {
            state.SkipWithError("the palette was never painted");
            return;
        }
        const auto drawn = Clock::now() - program.started();
        std::this_thread::sleep_until(program.started() + 5s);
        memory.push_back(program.residentMiB());
        mapped.push_back(milliseconds(shown));
        painted.push_back(milliseconds(drawn));
        state.SetIterationTime(std::chrono::duration<double>(shown).count());
    }
    state.counters["mapped_median_ms"] = percentile(mapped, 0.5);
    state.counters["first_frame_median_ms"] = percentile(painted, 0.5);
    state.counters["rss_5s_median_MiB"] = percentile(memory, 0.5);
}
BENCHMARK(ColdStart)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The share of one core the program uses over `window`, as a percentage.
double cpuPercentOver(const RunningProgram& program, std::chrono::seconds window)
{
    const double before = program.cpuSeconds();
    std::this_thread::sleep_for(window);
    return (program.cpuSeconds() - before) / static_cast<double>(window.count()) * 100.0;
}

// The program started and left alone, shown or hidden (`hidden`); each iteration measures 5 s.
void IdleCpu(benchmark::State& state, bool hidden)
{
    XSession x;
    RunningProgram program;
    Window palette = 0;
    if (!x.waitUntil([&] { return (palette = x.windowOf(program.pid())) != 0 && x.isViewable(palette); }, 30s)) {
        state.SkipWithError("the palette was never mapped");
        return;
    }
    std::this_thread::sleep_for(4s); // the data loaded, the entrance animations over
    if (hidden) {
        program.send("--hide");
        if (!x.waitUntil([&] { return !x.isViewable(palette); }, 10s)) {
            state.SkipWithError("the palette did not hide");
            return;
        }
        std::this_thread::sleep_for(1s);
    }
    std::vector<double> samples;
    for (auto _ : state) samples.push_back(cpuPercentOver(program, 5s));
    state.counters["cpu_percent_median"] = percentile(samples, 0.5);
    state.counters["rss_MiB"] = program.residentMiB();
}

void ShownIdleCpu(benchmark::State& state) { IdleCpu(state, false); }
void HiddenIdleCpu(benchmark::State& state) { IdleCpu(state, true); }
BENCHMARK(ShownIdleCpu)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(HiddenIdleCpu)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
