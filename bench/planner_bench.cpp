// The team planner as the player feels it, in a real window (run it under an X server; bench/palette_bench.sh
// starts one): the time from a key that changes the board (Enter adding a champion, Backspace removing
// it, a star key) to the frame that shows the new board, traits and code; and the trait tally with the
// code alone, without a window.
#include "bench/palette_window.h"
#include "state/planner/planner_code.h"
#include "state/planner/trait_tally.h"

#include <QKeyEvent>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

Q_IMPORT_QML_PLUGIN(Qorvid_PalettePlugin)

namespace {

using bench::Clock;
using bench::milliseconds;
using bench::PaletteWindow;
namespace planner = qorvid::state::planner;

const std::array<const char*, 8> champions{"azir", "renekton", "xerath", "ahri", "illaoi", "sion", "jinx", "braum"};

void sendKey(QQuickView& view, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&view, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&view, &release);
}

// Each iteration is one board change by key: a champion added with Enter (its name typed beforehand,
// untimed) until the board holds eight, a star key on the selected unit, then Backspace removing the
// last until the board is empty again.
void BoardKeyToFrame(benchmark::State& state)
{
    PaletteWindow& palette = PaletteWindow::instance();
    qorvid::palette::PlannerController& controller = palette.interface.planner();
    controller.openBoard();
    palette.nextFrame();
    palette.settle(200);
    std::vector<double> samples, adds, removals;
    std::size_t step = 0;
    for (auto _ : state) {
        const std::size_t phase = step % 17; // 8 adds, 1 star, 8 removals
        ++step;
        Clock::duration shown{};
        if (phase < 8) {
            state.PauseTiming();
            controller.setQuery(QString::fromLatin1(champions[phase]));
            palette.nextFrame();
            state.ResumeTiming();
            shown = palette.toFrame([&] { sendKey(palette.view, Qt::Key_Return); });
        } else if (phase == 8) {
            shown = palette.toFrame([&] { sendKey(palette.view, Qt::Key_2, QStringLiteral("2")); });
        } else {
            shown = palette.toFrame([&] { sendKey(palette.view, Qt::Key_Backspace); });
        }
        state.SetIterationTime(std::chrono::duration<double>(shown).count());
        samples.push_back(milliseconds(shown));
        if (phase < 8) adds.push_back(milliseconds(shown));
        else if (phase > 8) removals.push_back(milliseconds(shown));
    }
    state.counters["median_ms"] = bench::percentile(samples, 0.5);
    state.counters["p90_ms"] = bench::percentile(samples, 0.9);
    state.counters["max_ms"] = bench::percentile(samples, 1.0);
    // Which change costs the most: a tile and its traits made, or taken away.
    state.counters["add_p90_ms"] = bench::percentile(adds, 0.9);
    state.counters["remove_p90_ms"] = bench::percentile(removals, 0.9);
}
BENCHMARK(BoardKeyToFrame)->UseManualTime()->Iterations(340)->Unit(benchmark::kMillisecond);

// The tally and the code of a full board with three items on each unit: the work behind every change.
void TraitTallyAndCode(benchmark::State& state)
{
    const planner::PlannerCatalog catalog(qorvid::data::makeSetData(qorvid::data::loadCompiledInSetData()));
    planner::PlannerBoard board;
    for (const planner::PlannerChampion& champion : catalog.champions()) {
        if (board.full()) break;
        board.add(champion.id);
        for (const char* item : {"tft_item_infinityedge", "tft16_item_brawleremblemitem", "tft16_item_yordleemblemitem"})
            board.addItem(item);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(planner::tallyTraits(board, catalog));
        benchmark::DoNotOptimize(planner::encodeBoard(board, catalog));
    }
}
BENCHMARK(TraitTallyAndCode)->Unit(benchmark::kMicrosecond);

} // namespace
