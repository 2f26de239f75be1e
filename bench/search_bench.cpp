// searchAll over the compiled-in set-16 document, for the queries players type: short and long names,
// typos, initials, short names and nonsense. Each query reports the median and the 99th percentile of
// single calls beside Google Benchmark's mean, in microseconds of the thread's own processor time, so
// that other programs taking the processor do not count.
#include "bench/percentile.h"
#include "data/compiled_in_set_data.h"
#include "data/set_data.h"
#include "state/match_scoring.h"
#include "state/resources_catalog.h"

#include <benchmark/benchmark.h>

#include <time.h>

#include <vector>

namespace s = qorvid::state;

namespace {

double threadMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

void searchAllBench(benchmark::State& state, const char* query)
{
    const auto set = qorvid::data::makeSetData(qorvid::data::loadCompiledInSetData());
    const auto champions = s::allOf(set->champions());
    const auto items = s::allOf(set->items());
    const auto augments = s::allOf(set->augments());
    const auto traits = s::allOf(set->traits());
    const auto comps = s::allOf(set->comps());
    const auto gameInfo = s::allOf(set->gameInfo());
    const auto resources = s::allOf(s::resourceViews());
    std::vector<double> samples;
    for (auto _ : state) {
        const double started = threadMicroseconds();
        auto results = s::searchAll(query, champions, items, augments, traits, comps, gameInfo, resources);
        benchmark::DoNotOptimize(results);
        samples.push_back(threadMicroseconds() - started);
    }
    state.counters["median_us"] = qorvid::bench::percentile(samples, 0.5);
    state.counters["p99_us"] = qorvid::bench::percentile(samples, 0.99);
}

} // namespace

BENCHMARK_CAPTURE(searchAllBench, one_character, "a");
BENCHMARK_CAPTURE(searchAllBench, prefix, "ahr");
BENCHMARK_CAPTURE(searchAllBench, name, "jinx");
BENCHMARK_CAPTURE(searchAllBench, two_words, "infinity edge");
BENCHMARK_CAPTURE(searchAllBench, typo, "ahir");
BENCHMARK_CAPTURE(searchAllBench, typo_two_words, "infinty edge");
BENCHMARK_CAPTURE(searchAllBench, initials, "ie");
BENCHMARK_CAPTURE(searchAllBench, initials_three, "nlr");
BENCHMARK_CAPTURE(searchAllBench, short_name, "j4");
BENCHMARK_CAPTURE(searchAllBench, punctuation, "bf sword");
BENCHMARK_CAPTURE(searchAllBench, nonsense, "qwzxvbn");
