// searchAll over the compiled-in set-16 document, for the queries players type: short and long names,
// typos, initials, short names and nonsense; each also with every description read (a description
// filter that passes all), the scan the filter saves. Each query reports the median and the 99th percentile of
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

// The lists searchAll takes, over views of the compiled-in document and the resources catalog.
struct SearchLists {
    std::vector<qorvid::data::RecordViews> views;
    std::vector<std::vector<const qorvid::data::RecordView*>> lists;

    explicit SearchLists(bool readEveryDescription)
    {
        static const auto set = qorvid::data::makeSetData(qorvid::data::loadCompiledInSetData());
        views = {set->champions(), set->items(),    set->augments(),     set->traits(),
                 set->comps(),     set->gameInfo(), s::resourceViews()};
        for (auto& list : views) {
            if (readEveryDescription)
                for (auto& view : list) view.descriptionPairs = qorvid::data::BigramMask::full();
            lists.push_back(s::allOf(list));
        }
    }
};

void search(benchmark::State& state, const char* query, bool readEveryDescription)
{
    const SearchLists in(readEveryDescription);
    const auto& l = in.lists;
    std::vector<double> samples;
    for (auto _ : state) {
        const double started = threadMicroseconds();
        auto results = s::searchAll(query, l[0], l[1], l[2], l[3], l[4], l[5], l[6]);
        benchmark::DoNotOptimize(results);
        samples.push_back(threadMicroseconds() - started);
    }
    state.counters["median_us"] = qorvid::bench::percentile(samples, 0.5);
    state.counters["p99_us"] = qorvid::bench::percentile(samples, 0.99);
}

void searchAllBench(benchmark::State& state, const char* query) { search(state, query, false); }
void searchAllFullScanBench(benchmark::State& state, const char* query) { search(state, query, true); }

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

BENCHMARK_CAPTURE(searchAllFullScanBench, one_character, "a");
BENCHMARK_CAPTURE(searchAllFullScanBench, prefix, "ahr");
BENCHMARK_CAPTURE(searchAllFullScanBench, name, "jinx");
BENCHMARK_CAPTURE(searchAllFullScanBench, two_words, "infinity edge");
BENCHMARK_CAPTURE(searchAllFullScanBench, typo, "ahir");
BENCHMARK_CAPTURE(searchAllFullScanBench, typo_two_words, "infinty edge");
BENCHMARK_CAPTURE(searchAllFullScanBench, initials, "ie");
BENCHMARK_CAPTURE(searchAllFullScanBench, initials_three, "nlr");
BENCHMARK_CAPTURE(searchAllFullScanBench, short_name, "j4");
BENCHMARK_CAPTURE(searchAllFullScanBench, punctuation, "bf sword");
BENCHMARK_CAPTURE(searchAllFullScanBench, nonsense, "qwzxvbn");
