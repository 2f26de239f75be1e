// Rendering every text of the compiled-in dataset: each ability with its variables, and each item,
// augment and trait description with its effects, as the detail views and hover cards do.
#include "data/ability_text.h"
#include "data/compiled_in_set_data.h"
#include "data/description_text.h"
#include "data/record.h"
#include "data/set_data.h"

#include <benchmark/benchmark.h>

namespace d = qorvid::data;

namespace {

const d::SetData& setData()
{
    static const d::SetDataPtr data = d::makeSetData(d::loadCompiledInSetData());
    return *data;
}

const d::Json* member(const d::Json& record, const char* key)
{
    const auto it = record.find(key);
    return it == record.end() ? nullptr : &*it;
}

void tokenizeEveryAbility(benchmark::State& state)
{
    std::size_t texts = 0;
    for (auto _ : state) {
        texts = 0;
        for (const d::RecordView& view : setData().champions()) {
            const d::Json& champion = *view.record;
            auto segments = d::tokenizeAbilityText(d::stringField(champion, "abilityText"), member(champion, "abilityVariables"));
            benchmark::DoNotOptimize(segments);
            ++texts;
        }
    }
    state.counters["texts"] = static_cast<double>(texts);
    state.SetItemsProcessed(static_cast<long>(state.iterations() * texts));
}
BENCHMARK(tokenizeEveryAbility)->Unit(benchmark::kMicrosecond);

void renderEveryDescription(benchmark::State& state)
{
    std::size_t texts = 0;
    for (auto _ : state) {
        texts = 0;
        for (const d::RecordView& view : setData().items()) {
            auto pieces = d::renderItemDescription(d::stringField(*view.record, "description"), member(*view.record, "effects"));
            benchmark::DoNotOptimize(pieces);
            ++texts;
        }
        for (const d::RecordView& view : setData().augments()) {
            auto pieces = d::renderAugmentDescription(d::stringField(*view.record, "description"), member(*view.record, "effects"));
            benchmark::DoNotOptimize(pieces);
            ++texts;
        }
        for (const d::RecordView& view : setData().traits()) {
            auto text = d::renderTraitDescription(d::stringField(*view.record, "description"), member(*view.record, "effects"));
            benchmark::DoNotOptimize(text);
            ++texts;
        }
    }
    state.counters["texts"] = static_cast<double>(texts);
    state.SetItemsProcessed(static_cast<long>(state.iterations() * texts));
}
BENCHMARK(renderEveryDescription)->Unit(benchmark::kMicrosecond);

} // namespace
