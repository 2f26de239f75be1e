// searchAll over a full-size set document, for short, medium and long queries.
#include "data/set_data.h"
#include "state/match_scoring.h"

#include <benchmark/benchmark.h>

#include <string>

using qorvid::data::Json;
namespace s = qorvid::state;

namespace {

// A synthetic document with the shape and size of a real set: names, descriptions and keywords of
// realistic lengths. It does not need the compiled-in data, so the benchmark measures only the search.
Json fullSizeDocument()
{
    const char* syllables[] = {"ka", "ri", "zen", "tho", "mel", "vas", "or", "lin", "dra", "sey", "qua", "bel"};
    const auto name = [&](int seed, int words) {
        std::string out;
        for (int w = 0; w < words; ++w) {
            if (w) out += ' ';
            for (int s = 0; s < 3; ++s) out += syllables[(seed * 7 + w * 5 + s * 3) % 12];
            out[w ? out.rfind(' ') + 1 : 0] = static_cast<char>(std::toupper(out[w ? out.rfind(' ') + 1 : 0]));
        }
        return out;
    };
    const std::string description =
        "Grants bonus attack speed and ability power; after casting, the holder deals extra magic damage "
        "to nearby enemies and heals for a share of the damage dealt.";
    Json document = {{"setNumber", 16}, {"setName", "Bench"}};
    const auto list = [&](const char* key, int count, auto&& make) {
        Json records = Json::array();
        for (int i = 0; i < count; ++i) records.push_back(make(i));
        document[key] = std::move(records);
    };
    list("champions", 101, [&](int i) { return Json{{"id", "c" + std::to_string(i)}, {"name", name(i, 1)}, {"cost", 1 + i % 5}}; });
    list("items", 134, [&](int i) {
        return Json{{"id", "i" + std::to_string(i)}, {"name", name(i + 200, 2)}, {"recipe", Json::array()},
                    {"description", description}};
    });
    list("augments", 145, [&](int i) { return Json{{"id", "a" + std::to_string(i)}, {"name", name(i + 400, 2)}, {"tier", "silver"}}; });
    list("traits", 53, [&](int i) { return Json{{"id", "t" + std::to_string(i)}, {"name", name(i + 600, 1)}, {"breakpoints", {2, 4}}}; });
    list("comps", 20, [&](int i) { return Json{{"id", "m" + std::to_string(i)}, {"name", name(i + 700, 3)}, {"teamCode", "02TFTSet16"}}; });
    list("gameInfo", 12, [&](int i) {
        return Json{{"id", "g" + std::to_string(i)}, {"name", name(i + 800, 3)}, {"category", "economy"},
                    {"keywords", {"gold", "level", "xp", "shop", "odds", "roll"}}, {"description", "XP needed to reach each level"}};
    });
    return document;
}

Json resourceDocuments()
{
    Json resources = Json::array();
    for (int i = 0; i < 21; ++i)
        resources.push_back({{"id", "r" + std::to_string(i)}, {"name", "Resource " + std::to_string(i)},
                             {"description", "Comprehensive stats, tier lists, and meta analysis"},
                             {"category", "Stats"}, {"keywords", {"meta", "stats", "tier list", "win rate"}}});
    return resources;
}

void searchAllBench(benchmark::State& state, const char* query)
{
    const auto set = qorvid::data::makeSetData(fullSizeDocument());
    const Json resourceRecords = resourceDocuments();
    const auto resourceViews = qorvid::data::viewsOf(&resourceRecords);
    const auto champions = s::allOf(set->champions());
    const auto items = s::allOf(set->items());
    const auto augments = s::allOf(set->augments());
    const auto traits = s::allOf(set->traits());
    const auto comps = s::allOf(set->comps());
    const auto gameInfo = s::allOf(set->gameInfo());
    const auto resources = s::allOf(resourceViews);
    for (auto _ : state) {
        auto results = s::searchAll(query, champions, items, augments, traits, comps, gameInfo, resources);
        benchmark::DoNotOptimize(results);
    }
}

} // namespace

BENCHMARK_CAPTURE(searchAllBench, one_character, "a");
BENCHMARK_CAPTURE(searchAllBench, three_characters, "kar");
BENCHMARK_CAPTURE(searchAllBench, eight_characters, "karizent");
