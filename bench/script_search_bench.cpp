// searchAll over the set-16 document in Chinese and in Korean: every champion, item, augment and trait
// named in Han characters (or Hangul syllables), its English name kept as `englishName`, as Update Data
// stores another language. The names are made up (a few characters each, chosen by the record's place),
// which costs what real ones do: the matching reads their forms, not their meaning. Each query reports
// the median and the 99th percentile of single calls in microseconds of the thread's processor time.
#include "bench/percentile.h"
#include "data/compiled_in_set_data.h"
#include "data/set_data.h"
#include "data/utf8_code_points.h"
#include "state/match_scoring.h"
#include "state/resources_catalog.h"

#include <benchmark/benchmark.h>

#include <time.h>

#include <string>
#include <vector>

namespace d = qorvid::data;
namespace s = qorvid::state;

namespace {

double threadMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

enum class Script { Han, Hangul };

// Two to five characters of the script for the record at `place`; the first name is 金克丝 or 아리, the
// ones the queries below look for.
std::string madeUpName(Script script, std::size_t place)
{
    if (place == 0) return script == Script::Han ? "金克丝" : "아리";
    std::string name;
    std::size_t seed = place * 2654435761u;
    const std::size_t length = 2 + place % 4;
    for (std::size_t i = 0; i < length; ++i) {
        seed = seed * 6364136223846793005u + 1442695040888963407u;
        const auto pick = static_cast<char32_t>((seed >> 33) % (script == Script::Han ? 0x4E00 : 11172));
        d::appendUtf8(name, (script == Script::Han ? 0x5000 : 0xAC00) + pick % (script == Script::Han ? 0x4000 : 11172));
    }
    return name;
}

d::SetDataPtr localizedSet(Script script)
{
    d::Json document = d::loadCompiledInSetData();
    std::size_t place = 0;
    for (const char* list : {"champions", "items", "augments", "traits"})
        for (d::Json& record : document[list]) {
            record["englishName"] = record["name"];
            record["name"] = madeUpName(script, place++);
        }
    return d::makeSetData(std::move(document));
}

void scriptSearchBench(benchmark::State& state, Script script, const char* query)
{
    const auto set = localizedSet(script);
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

BENCHMARK_CAPTURE(scriptSearchBench, han_name, Script::Han, "金克丝");
BENCHMARK_CAPTURE(scriptSearchBench, han_one_character, Script::Han, "金");
BENCHMARK_CAPTURE(scriptSearchBench, pinyin, Script::Han, "jinkesi");
BENCHMARK_CAPTURE(scriptSearchBench, pinyin_initials, Script::Han, "jks");
BENCHMARK_CAPTURE(scriptSearchBench, english_on_han, Script::Han, "infinity edge");
BENCHMARK_CAPTURE(scriptSearchBench, english_typo_on_han, Script::Han, "ahir");
BENCHMARK_CAPTURE(scriptSearchBench, hangul_name, Script::Hangul, "아리");
BENCHMARK_CAPTURE(scriptSearchBench, chosung, Script::Hangul, "ㅇㄹ");
BENCHMARK_CAPTURE(scriptSearchBench, hangul_composing, Script::Hangul, "알");
BENCHMARK_CAPTURE(scriptSearchBench, english_on_hangul, Script::Hangul, "jinx");
