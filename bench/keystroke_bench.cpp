// One keystroke in the palette: `setQuery` on the AppStore (which also writes the persisted fields to
// the local storage), then the scoped search for the new state, over the compiled-in set-16 data with a
// few saved comps. Each iteration types the next prefix of a word, so the memo never answers. Repeat runs with
// --benchmark_repetitions=9 --benchmark_report_aggregates_only=true for a median over the noise.
#include "data/compiled_in_set_data.h"
#include "services/file_key_value_storage.h"
#include "state/app_store.h"
#include "state/memory_storage.h"
#include "state/scoped_search.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace s = qorvid::state;

namespace {

void addSavedComps(s::AppStore& store)
{
    store.addCustomComp(s::customComp("custom-1765000000000", "Comp Dec 6, 5:46 AM", "02a1b2c3d4e5f6TFTSet16", 1765000000000));
    store.addCustomComp(s::customComp("custom-1765100000000", "Ahri Reroll", "0211223344556677TFTSet16", 1765100000000));
    store.addCustomComp(s::customComp("custom-1765200000000", "Shurima Fast 9", "02aabbccddeeff00TFTSet16", 1765200000000));
}

// Types the prefixes of `word` over and over in `scope`.
void keystroke(benchmark::State& state, s::KeyValueStorage& storage, const char* scope, const char* word)
{
    const s::SystemClock clock;
    s::AppStore store(storage, clock);
    store.setData(qorvid::data::makeSetData(qorvid::data::loadCompiledInSetData()));
    addSavedComps(store);
    store.setSearchScope(scope);
    s::ScopedSearch search;
    const std::string text = word;
    std::size_t length = 0;
    for (auto _ : state) {
        length = length % text.size() + 1;
        store.setQuery(text.substr(0, length));
        const s::ScopedSearchResultsPtr results = search.resultsFor(*store.state());
        benchmark::DoNotOptimize(results.get());
    }
}

void inMemoryStorage(benchmark::State& state, const char* scope, const char* word)
{
    s::MemoryStorage storage;
    keystroke(state, storage, scope, word);
}

// The program's own storage: one JSON file, written by a background thread.
void onDisk(benchmark::State& state, const char* scope, const char* word)
{
    const QTemporaryDir directory;
    qorvid::services::FileKeyValueStorage storage(directory.path());
    keystroke(state, storage, scope, word);
}

} // namespace

BENCHMARK_CAPTURE(inMemoryStorage, all_typing_ahri, "all", "ahri");
BENCHMARK_CAPTURE(inMemoryStorage, all_typing_guinsoo, "all", "guinsoo");
BENCHMARK_CAPTURE(inMemoryStorage, champions_typing_ahri, "champions", "ahri");
BENCHMARK_CAPTURE(onDisk, all_typing_ahri, "all", "ahri");
