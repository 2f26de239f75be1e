// The compiled-in dataset: parsing it, loading a store-ready copy, and decoding team codes against it.
#include "data/built_in_comps.h"
#include "data/compiled_in_set_data.h"
#include "data/record.h"
#include "data/set_data.h"
#include "data/team_code.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using qorvid::data::Json;
namespace d = qorvid::data;

namespace {

std::string setFileText()
{
    std::ifstream in(QORVID_SOURCE_DIR "/interface/data/set16.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The one-time parse that compiledInSetData() does on first use.
void BM_ParseCompiledInDocument(benchmark::State& state)
{
    const std::string text = setFileText();
    for (auto _ : state) benchmark::DoNotOptimize(Json::parse(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseCompiledInDocument)->Unit(benchmark::kMillisecond);

// Deep copy, normalization and merge of the built-in comps (the constant is already parsed).
void BM_LoadCompiledInSetData(benchmark::State& state)
{
    benchmark::DoNotOptimize(d::compiledInSetData());
    for (auto _ : state) benchmark::DoNotOptimize(d::loadCompiledInSetData());
}
BENCHMARK(BM_LoadCompiledInSetData)->Unit(benchmark::kMillisecond);

// One decode of a built-in code against the compiled-in champions, averaged over all 19 codes.
void BM_DecodeTeamCode(benchmark::State& state)
{
    const d::SetDataPtr set = d::makeSetData(d::loadCompiledInSetData());
    std::vector<std::string> codes;
    for (const Json& comp : d::builtInComps()) codes.emplace_back(d::stringField(comp, "teamCode"));
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(d::decodeTeamCode(codes[next], set->champions()));
        next = (next + 1) % codes.size();
    }
}
BENCHMARK(BM_DecodeTeamCode)->Unit(benchmark::kMicrosecond);

} // namespace
