// The detail view as the player feels it, in a real window (run it under an X server; bench/palette_bench.sh
// starts one): the time from choosing a record (what Enter does: the record becomes the selected one) to
// the frame that shows its detail view, per kind. Pictures load asynchronously and may land in later
// frames. The renderer is Qt's choice, or QT_QUICK_BACKEND=software.
#include "data/compiled_in_set_data.h"
#include "data/record.h"
#include "palette/palette_interface.h"
#include "services/file_key_value_storage.h"
#include "services/network_http_client.h"
#include "state/app_records.h"
#include "state/clock.h"
#include "state/host_bridge.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

Q_IMPORT_QML_PLUGIN(Qorvid_PalettePlugin)

namespace p = qorvid::palette;
namespace s = qorvid::state;
using Clock = std::chrono::steady_clock;

namespace {

class QuietHost final : public s::HostBridge {
public:
    void invoke(const std::string&, qorvid::data::Json, ReplyHandler done) override { done(Reply::success(nullptr)); }
    std::unique_ptr<Subscription> listen(const std::string&, EventHandler) override { return nullptr; }
};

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
        settle(500);
    }

    static PaletteWindow& instance()
    {
        static int argc = 1;
        static char name[] = "qorvid_detail_view_bench";
        static char* argv[] = {name, nullptr};
        static auto* app = new QGuiApplication(argc, argv);
        Q_UNUSED(app);
        static auto* window = new PaletteWindow();
        return *window;
    }

    // Runs `change` and waits for the next frame on screen; the time from the change to that frame.
    template <typename Change>
    Clock::duration toFrame(Change change)
    {
        QEventLoop loop;
        const auto connection = QObject::connect(&view, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit,
                                                 Qt::QueuedConnection);
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        const auto start = Clock::now();
        change();
        view.update();
        loop.exec();
        QObject::disconnect(connection);
        return Clock::now() - start;
    }
    void nextFrame() { toFrame([] {}); }

    void settle(int milliseconds)
    {
        QEventLoop loop;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    }
};

double milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double percentile(std::vector<double> samples, double fraction)
{
    std::sort(samples.begin(), samples.end());
    return samples[static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1))];
}

struct KindRecord {
    const char* kind;
    const qorvid::data::RecordViews& (qorvid::data::SetData::*list)() const;
    const char* id;
};
const std::array<KindRecord, 6> records{{
    {"champion", &qorvid::data::SetData::champions, "tft16_briar"},
    {"item", &qorvid::data::SetData::items, "tft_item_infinityedge"},
    {"augment", &qorvid::data::SetData::augments, "TFT16_Augment_RumbleCarry"},
    {"trait", &qorvid::data::SetData::traits, "TFT16_Teamup_SingedTeemo"},
    {"comp", &qorvid::data::SetData::comps, "arcanist-shurima"},
    {"game info", &qorvid::data::SetData::gameInfo, "shop-odds"},
}};

s::RecordPtr recordOf(const qorvid::data::SetData& data, const KindRecord& wanted)
{
    for (const auto& view : (data.*wanted.list)())
        if (qorvid::data::recordId(*view.record) == wanted.id) return s::shareRecord(*view.record);
    return nullptr;
}

// Each iteration opens the record's detail view from the search palette and times it to the frame that
// shows it; going back is not timed.
void ChosenRecordToDetailFrame(benchmark::State& state)
{
    PaletteWindow& palette = PaletteWindow::instance();
    const KindRecord& wanted = records[static_cast<std::size_t>(state.range(0))];
    const s::RecordPtr record = recordOf(*palette.interface.store().state()->data, wanted);
    if (!record) {
        state.SkipWithError("no such record");
        return;
    }
    state.SetLabel(wanted.kind);
    std::vector<double> samples;
    for (auto _ : state) {
        const auto shown = palette.toFrame([&] { palette.interface.store().setSelectedItem(record); });
        state.SetIterationTime(std::chrono::duration<double>(shown).count());
        samples.push_back(milliseconds(shown));
        state.PauseTiming();
        palette.toFrame([&] { palette.interface.store().setSelectedItem(nullptr); });
        state.ResumeTiming();
    }
    state.counters["median_ms"] = percentile(samples, 0.5);
    state.counters["p90_ms"] = percentile(samples, 0.9);
    state.counters["within_33ms"] = static_cast<double>(std::count_if(samples.begin(), samples.end(),
                                                                      [](double ms) { return ms <= 33.0; }))
        / static_cast<double>(samples.size());
}
BENCHMARK(ChosenRecordToDetailFrame)->DenseRange(0, 5)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);

} // namespace
