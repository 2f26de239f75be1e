// The detail view as the player feels it, in a real window (run it under an X server; bench/palette_bench.sh
// starts one): the time from choosing a record (what Enter does: the record becomes the selected one) to
// the frame that shows its detail view, per kind. Pictures load asynchronously and may land in later
// frames. The renderer is Qt's choice, or QT_QUICK_BACKEND=software.
#include "bench/palette_window.h"
#include "data/record.h"
#include "state/app_records.h"

#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

Q_IMPORT_QML_PLUGIN(Qorvid_PalettePlugin)

namespace s = qorvid::state;
using bench::Clock;

namespace {

using bench::milliseconds;
using bench::PaletteWindow;
using bench::percentile;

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
