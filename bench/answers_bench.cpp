// The palette's answers as a keystroke computes them: roll odds at level 9 (the exact chain over 30 gold
// of shops, and with far more gold), a craft of ten components and a levels question, each from the
// typed text to the finished row. Reports the median and the 90th percentile of single calls, in
// microseconds of the thread's own processor time; the goal is well under a millisecond.
#include "bench/percentile.h"
#include "data/compiled_in_set_data.h"
#include "state/answers/answer_book.h"

#include <benchmark/benchmark.h>

#include <time.h>

#include <vector>

namespace {

using qorvid::state::answers::AnswerBook;

double threadMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

const AnswerBook& book()
{
    static const AnswerBook compiledIn(qorvid::data::makeSetData(qorvid::data::loadCompiledInSetData()));
    return compiledIn;
}

void answerBench(benchmark::State& state, const char* query)
{
    std::vector<double> samples;
    for (auto _ : state) {
        const double started = threadMicroseconds();
        auto answer = book().answerFor(query);
        benchmark::DoNotOptimize(answer);
        samples.push_back(threadMicroseconds() - started);
    }
    state.counters["median_us"] = qorvid::bench::percentile(samples, 0.5);
    state.counters["p90_us"] = qorvid::bench::percentile(samples, 0.9);
}

} // namespace

BENCHMARK_CAPTURE(answerBench, roll_level9_30_gold, "roll 5c l9 30g have 1");
BENCHMARK_CAPTURE(answerBench, roll_level9_30_gold_3_copies, "roll 4c l9 3out 30g");
BENCHMARK_CAPTURE(answerBench, roll_level9_300_gold_3star, "roll 5c l9 300g have 1");
BENCHMARK_CAPTURE(answerBench, craft_ten_components, "bf bow rod tear spat pan belt gloves nega vest");
BENCHMARK_CAPTURE(answerBench, craft_wanted, "bf bow rod -> ie gs");
BENCHMARK_CAPTURE(answerBench, levels, "level 8 from 6 20xp");
