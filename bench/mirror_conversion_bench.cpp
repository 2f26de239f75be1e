// Converting a full-size mirror game file: parsing it (dropping what the conversion never reads) and
// building the set document. The file is made here by repeating records of our own until it is tens of
// MB, with the current set among many older ones, as the real file is. Reports the text's size. Peak
// memory is measured on the command line, where nothing else is held: `/usr/bin/time -v qorvid-cli import`.
#include "data/mirror_game_file.h"
#include "data/mirror_set_conversion.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using qorvid::data::Json;

Json champion(int set, int n)
{
    const std::string id = "TFT" + std::to_string(set) + "_Unit" + std::to_string(n);
    Json variables = Json::array();
    for (int v = 0; v < 6; ++v) variables.push_back({{"name", "Value" + std::to_string(v)}, {"value", {0.0, 100.5, 150.25, 225.125, 0.0, 0.0, 0.0}}});
    return {{"apiName", id}, {"characterName", id}, {"name", "Unit " + std::to_string(n)}, {"cost", 1 + n % 5},
            {"role", "APCaster"}, {"traits", {"Trait A", "Trait B"}},
            {"icon", "ASSETS/Characters/" + id + "/Skins/Base/Images/" + id + "_splash_centered_0.tex"},
            {"squareIcon", "ASSETS/Characters/" + id + "/Skins/Base/Images/" + id + "_splash_tile_0.tex"},
            {"tileIcon", "ASSETS/Characters/" + id + "/HUD/" + id + "_Square.tex"},
            {"stats", {{"armor", 40.0}, {"attackSpeed", 0.699999988079071}, {"critChance", 0.25}, {"critMultiplier", 1.399999976158142},
                       {"damage", 45.0}, {"hp", 700.0}, {"initialMana", 20.0}, {"magicResist", 40.0}, {"mana", 80.0}, {"range", 4.0}}},
            {"ability", {{"name", "A Spell"}, {"icon", "ASSETS/x.tex"}, {"variables", variables},
                         {"desc", "Deals <magicDamage>@Value0@ (%i:scaleAP%)</magicDamage> damage to the target and @Value1@ around it, "
                                  "then shields allies for @Value2@ over @Value3@ seconds."}}}};
}

Json item(const std::string& apiName, int n)
{
    return {{"apiName", apiName}, {"name", "Thing " + std::to_string(n)}, {"id", nullptr}, {"from", nullptr},
            {"desc", "Grants @AD@ Attack Damage and @AS@% Attack Speed. After @Delay@ seconds, gain more of both."},
            {"effects", {{"AD", 0.3499999940395355}, {"AS", 15.0}, {"Delay", 5.0}, {"{1543aa48}", 0.15000000596046448}}},
            {"composition", Json::array()}, {"icon", "ASSETS/Maps/TFT/Icons/Items/Hexcore/" + apiName + ".tex"},
            {"tags", {"{7ea41d13}"}}, {"unique", false}, {"associatedTraits", Json::array()}, {"incompatibleTraits", Json::array()}};
}

// About 24 MB: 20 sets of 3 modes, 200 champions each, and 20,000 items, a third of them augments.
std::string fullSizeGameFile()
{
    Json file = {{"items", Json::array()}, {"setData", Json::array()}, {"sets", Json::object()}};
    for (int n = 0; n < 20000; ++n) {
        const int set = 1 + n % 20;
        const std::string prefix = "TFT" + std::to_string(set) + "_";
        file["items"].push_back(item(n % 3 == 0 ? prefix + "Augment_" + std::to_string(n) : "TFT_Item_" + std::to_string(n), n));
    }
    for (int set = 1; set <= 20; ++set) {
        for (const std::string mode : {"", "_Turbo", "_Stage2"}) {
            Json entry = {{"number", set}, {"mutator", "TFTSet" + std::to_string(set) + mode}, {"name", "Set" + std::to_string(set)},
                          {"champions", Json::array()}, {"traits", Json::array()}, {"items", Json::array()}, {"augments", Json::array()}};
            for (int n = 0; n < 200; ++n) entry["champions"].push_back(champion(set, n));
            for (const char* trait : {"Trait A", "Trait B"})
                entry["traits"].push_back({{"apiName", std::string("TFT") + std::to_string(set) + "_" + trait}, {"name", trait},
                                           {"desc", "Allies gain @Bonus@ armor."}, {"icon", "ASSETS/UX/t.tex"},
                                           {"effects", {{{"minUnits", 2}, {"maxUnits", 25000}, {"style", 1}, {"variables", {{"Bonus", 10.0}}}}}}});
            for (int n = 0; n < 20000; n += 3 * 20) entry["augments"].push_back("TFT" + std::to_string(set) + "_Augment_" + std::to_string(n + set - 1));
            file["setData"].push_back(std::move(entry));
        }
    }
    return file.dump();
}

void BM_ConvertFullSizeGameFile(benchmark::State& state)
{
    const std::string text = fullSizeGameFile();
    for (auto _ : state) {
        auto file = qorvid::data::parseMirrorGameFile(text);
        auto document = qorvid::data::convertMirrorGameData(file.value(), {.plannerFile = nullptr, .patch = "16.9.1", .artBaseUrl = "https://m.example"});
        benchmark::DoNotOptimize(document);
    }
    state.counters["file_MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(BM_ConvertFullSizeGameFile)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
