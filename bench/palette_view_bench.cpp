// The palette as the player feels it, in a real window (run it under an X server; bench/palette_bench.sh
// starts one): the time from a typed character to the frame that shows the updated list, and the
// resident memory after typing 50 queries. The renderer is Qt's choice, or QT_QUICK_BACKEND=software.
#include "bench/palette_window.h"
#include "bench/process_memory.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QQuickView>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <string>
#include <vector>

Q_IMPORT_QML_PLUGIN(Qorvid_PalettePlugin)

using bench::Clock;

namespace {

using bench::milliseconds;
using bench::PaletteWindow;
using bench::percentile;

struct Typed {
    Clock::duration handled; // the key event handled: the store, the search, the list model
    Clock::duration laidOut; // the views updated and laid out, the frame about to be drawn
    Clock::duration shown;   // the frame with the new list on screen
};

// Types one character as the keyboard would, and times it.
Typed type(PaletteWindow& palette, char character)
{
    QQuickView& view = palette.view;
    QEventLoop loop;
    const auto connection = QObject::connect(&view, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit,
                                             Qt::QueuedConnection);
    const int key = character >= 'a' && character <= 'z' ? Qt::Key_A + (character - 'a') : Qt::Key_Space;
    std::atomic<Clock::rep> synchronizing{0};
    const auto sync = QObject::connect(&view, &QQuickWindow::beforeSynchronizing, &view, [&synchronizing] {
        Clock::rep expected = 0;
        synchronizing.compare_exchange_strong(expected, Clock::now().time_since_epoch().count());
    }, Qt::DirectConnection);
    const auto start = Clock::now();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(character)));
    QCoreApplication::sendEvent(&view, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(QChar(character)));
    QCoreApplication::sendEvent(&view, &release);
    const auto handled = Clock::now() - start;
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    loop.exec();
    const auto shown = Clock::now() - start;
    QObject::disconnect(connection);
    QObject::disconnect(sync);
    return {handled, Clock::time_point(Clock::duration(synchronizing.load())) - start, shown};
}

void clearQuery(PaletteWindow& palette)
{
    palette.interface.store().setQuery({});
    palette.nextFrame();
}

const std::array<const char*, 10> words{"ahri", "jinx", "shadow isles", "blade", "gold", "ionia", "odds", "zed",
                                        "guinsoo", "comp"};

// Each iteration types the next character of the next word, from an empty field; the time runs from
// the key press to the frame that shows the new list.
void TypedCharacterToFrame(benchmark::State& state)
{
    PaletteWindow& palette = PaletteWindow::instance();
    clearQuery(palette);
    std::vector<double> samples;
    std::vector<double> handled;
    std::vector<double> laidOut;
    std::size_t word = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        const std::string text = words[word];
        const Typed typed = type(palette, text[next]);
        state.SetIterationTime(std::chrono::duration<double>(typed.shown).count());
        samples.push_back(milliseconds(typed.shown));
        handled.push_back(milliseconds(typed.handled));
        laidOut.push_back(milliseconds(typed.laidOut));
        if (++next == text.size()) {
            state.PauseTiming();
            clearQuery(palette);
            state.ResumeTiming();
            next = 0;
            word = (word + 1) % words.size();
        }
    }
    state.counters["median_ms"] = percentile(samples, 0.5);
    state.counters["p90_ms"] = percentile(samples, 0.9);
    state.counters["max_ms"] = percentile(samples, 1.0);
    state.counters["handled_median_ms"] = percentile(handled, 0.5);
    state.counters["laid_out_median_ms"] = percentile(laidOut, 0.5);
    state.counters["within_16ms"] = static_cast<double>(std::count_if(samples.begin(), samples.end(),
                                                                      [](double ms) { return ms <= 16.0; }))
        / static_cast<double>(samples.size());
}
BENCHMARK(TypedCharacterToFrame)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

// 50 queries typed character by character, each shown before the next character; then the resident
// memory of the process.
void ResidentMemoryAfter50Queries(benchmark::State& state)
{
    PaletteWindow& palette = PaletteWindow::instance();
    for (auto _ : state) {
        for (int query = 0; query < 50; ++query) {
            clearQuery(palette);
            for (const char c : std::string(words[static_cast<std::size_t>(query) % words.size()])) type(palette, c);
        }
        palette.settle(200);
    }
    state.counters["rss_MiB"] = residentMiB();
}
BENCHMARK(ResidentMemoryAfter50Queries)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
