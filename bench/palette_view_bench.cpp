// The palette as the player feels it, in a real window (run it under an X server; bench/palette_bench.sh
// starts one): the time from a typed character to the frame that shows the updated list, and the
// resident memory after typing 50 queries. The renderer is Qt's choice, or QT_QUICK_BACKEND=software.
#include "bench/process_memory.h"
#include "data/compiled_in_set_data.h"
#include "palette/palette_interface.h"
#include "services/file_key_value_storage.h"
#include "services/network_http_client.h"
#include "state/clock.h"
#include "state/host_bridge.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickView>
#include <QTemporaryDir>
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

namespace p = qorvid::palette;
namespace s = qorvid::state;
using Clock = std::chrono::steady_clock;

namespace {

// The host's side, answering every command with null at once: the benchmark measures the interface.
class QuietHost final : public s::HostBridge {
public:
    void invoke(const std::string&, qorvid::data::Json, ReplyHandler done) override { done(Reply::success(nullptr)); }
    std::unique_ptr<Subscription> listen(const std::string&, EventHandler) override { return nullptr; }
};

// The palette's window with the compiled-in data and the local storage in a temporary directory.
struct PaletteWindow {
    QTemporaryDir dataDir;
    qorvid::services::FileKeyValueStorage storage{dataDir.path()};
    s::SystemClock clock;
    QuietHost host;
    QQuickView view;
    qorvid::services::NetworkHttpClient http;
    p::PaletteInterface interface{{storage, host, clock, http}};

    PaletteWindow()
    {
        interface.store().setData(qorvid::data::makeSetData(qorvid::data::loadCompiledInSetData()));
        interface.install(*view.engine());
        view.setColor(Qt::transparent);
        view.setFlags(Qt::FramelessWindowHint);
        view.setSource(QUrl(QStringLiteral("qrc:/Qorvid/Palette/Main.qml")));
        view.show();
        view.requestActivate();
        nextFrame();
        settle(500); // the entrance animation ends
    }

    static PaletteWindow& instance()
    {
        static int argc = 1;
        static char name[] = "qorvid_palette_view_bench";
        static char* argv[] = {name, nullptr};
        static auto* app = new QGuiApplication(argc, argv);
        Q_UNUSED(app);
        static auto* window = new PaletteWindow();
        return *window;
    }

    // Waits for the next frame to be on screen.
    void nextFrame()
    {
        QEventLoop loop;
        const auto connection = QObject::connect(&view, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit,
                                                 Qt::QueuedConnection);
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        view.update();
        loop.exec();
        QObject::disconnect(connection);
    }

    void settle(int milliseconds)
    {
        QEventLoop loop;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    }

    struct Typed {
        Clock::duration handled; // the key event handled: the store, the search, the list model
        Clock::duration laidOut; // the views updated and laid out, the frame about to be drawn
        Clock::duration shown;   // the frame with the new list on screen
    };

    // Types one character as the keyboard would, and times it.
    Typed type(char character)
    {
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

    void clearQuery()
    {
        interface.store().setQuery({});
        nextFrame();
    }
};

const std::array<const char*, 10> words{"ahri", "jinx", "shadow isles", "blade", "gold", "ionia", "odds", "zed",
                                        "guinsoo", "comp"};

double milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double percentile(std::vector<double> samples, double fraction)
{
    std::sort(samples.begin(), samples.end());
    return samples[static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1))];
}

// Each iteration types the next character of the next word, from an empty field; the time runs from
// the key press to the frame that shows the new list.
void TypedCharacterToFrame(benchmark::State& state)
{
    PaletteWindow& palette = PaletteWindow::instance();
    palette.clearQuery();
    std::vector<double> samples;
    std::vector<double> handled;
    std::vector<double> laidOut;
    std::size_t word = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        const std::string text = words[word];
        const PaletteWindow::Typed typed = palette.type(text[next]);
        state.SetIterationTime(std::chrono::duration<double>(typed.shown).count());
        samples.push_back(milliseconds(typed.shown));
        handled.push_back(milliseconds(typed.handled));
        laidOut.push_back(milliseconds(typed.laidOut));
        if (++next == text.size()) {
            state.PauseTiming();
            palette.clearQuery();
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
            palette.clearQuery();
            for (const char c : std::string(words[static_cast<std::size_t>(query) % words.size()])) palette.type(c);
        }
        palette.settle(200);
    }
    state.counters["rss_MiB"] = residentMiB();
}
BENCHMARK(ResidentMemoryAfter50Queries)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
