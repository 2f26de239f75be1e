// Every number the compiled-in set shows is the game's: each record checked against the game's set-16
// data (../shared/reference, read at test time), failing by record id.
#include "data/ability_substitution.h"
#include "data/augment_tier.h"
#include "data/compiled_in_set_data.h"
#include "data/item_stats.h"
#include "data/number_format.h"
#include "data/record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using qorvid::data::Json;
namespace d = qorvid::data;

namespace {

std::optional<Json> referenceFile(const char* name)
{
    const std::filesystem::path path = std::filesystem::path(QORVID_SOURCE_DIR) / ".." / "shared" / "reference" / name;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
}

const std::optional<Json>& gameData()
{
    static const std::optional<Json> data = referenceFile("cdragon-set16.json");
    return data;
}

std::string lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The game's records of one list by lower-cased apiName.
std::map<std::string, const Json*> byApiName(const Json& list)
{
    std::map<std::string, const Json*> out;
    for (const Json& record : list)
        if (record.contains("apiName") && record["apiName"].is_string()) out.emplace(lower(record["apiName"].get<std::string>()), &record);
    return out;
}

// A champion's ability variables in the game's data: name to per-star values.
std::map<std::string, std::vector<double>> gameVariables(const Json& champion)
{
    std::map<std::string, std::vector<double>> out;
    for (const Json& variable : champion["ability"]["variables"]) {
        if (!variable["value"].is_array()) continue;
        std::vector<double> values;
        for (const Json& value : variable["value"]) values.push_back(value.is_number() ? value.get<double>() : 0.0);
        out.emplace(variable["name"].get<std::string>(), std::move(values));
    }
    return out;
}

std::vector<double> times(std::vector<double> values, double factor)
{
    for (double& value : values) value *= factor;
    return values;
}

std::vector<double> times(std::vector<double> values, const std::vector<double>& factors)
{
    for (std::size_t i = 0; i < values.size(); ++i) values[i] *= i < factors.size() ? factors[i] : 0.0;
    return values;
}

// Every text a part made of the game's variables may read: one variable, or one times another (a share
// of a hit), as written, in percent, or times the placeholder's multiplier; with or without "%".
std::set<std::string> readingsOf(const std::map<std::string, std::vector<double>>& variables, std::optional<double> multiplier)
{
    std::vector<std::vector<double>> bases;
    for (const auto& [name, values] : variables) {
        bases.push_back(values);
        for (const auto& [factorName, factor] : variables)
            if (factorName != name) bases.push_back(times(values, factor));
    }
    std::set<std::string> readings;
    for (const std::vector<double>& values : bases) {
        for (const double scale : {1.0, 100.0, multiplier.value_or(1.0)}) {
            for (const bool percent : {false, true}) readings.insert(d::formatPerStarValues(times(values, scale), percent));
        }
    }
    return readings;
}

struct Placeholder {
    std::string text; // as written, "@TotalDamage@"
    std::optional<double> multiplier;
};

std::vector<Placeholder> placeholdersOf(const std::string& abilityText)
{
    static const std::regex placeholder(R"(@([A-Za-z0-9_]+)(\*([0-9.]+))?@)");
    std::vector<Placeholder> out;
    for (auto it = std::sregex_iterator(abilityText.begin(), abilityText.end(), placeholder); it != std::sregex_iterator(); ++it) {
        const std::smatch& match = *it;
        out.push_back({match.str(0), match[3].matched ? std::optional<double>(std::stod(match.str(3))) : std::nullopt});
    }
    return out;
}

// The parts a placeholder shows ("475%/715%/1105%", "40/60/100"), without their icons.
std::vector<std::string> shownParts(const std::string& placeholder, const Json& variables)
{
    const std::string shown = d::ability::withoutMarkers(d::ability::substituteVariables(placeholder, variables));
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = shown.find(" + "); at != std::string::npos; at = shown.find(" + ", start)) {
        parts.push_back(shown.substr(start, at - start));
        start = at + 3;
    }
    parts.push_back(shown.substr(start));
    return parts;
}

// Placeholders the game fills from outside the ability's variables, and why.
const std::set<std::string> filledByTheGame{
    "@MinUnits@", // a trait's breakpoint, not an ability's
};

TEST(GameDataAudit, EveryAbilityNumberIsTheGamesVariables)
{
    if (!gameData()) GTEST_SKIP() << "the game's reference data (../shared/reference) is not beside the source tree";
    const auto game = byApiName((*gameData())["champions"]);
    const Json compiledIn = d::loadCompiledInSetData();
    for (const Json& champion : compiledIn["champions"]) {
        const std::string id(d::recordId(champion));
        const auto found = game.find(id);
        if (found == game.end()) {
            ADD_FAILURE() << id << ": not among the game's champions";
            continue;
        }
        const auto variables = gameVariables(*found->second);
        // Our variables are the game's, value for value.
        for (const auto& [name, values] : champion["abilityVariables"].items()) {
            const auto theirs = variables.find(name);
            if (theirs == variables.end()) {
                ADD_FAILURE() << id << ": variable " << name << " is not the game's";
                continue;
            }
            for (std::size_t i = 0; i < values.size() && i < theirs->second.size(); ++i)
                EXPECT_NEAR(values[i].get<double>(), theirs->second[i], 1e-6 * std::max(1.0, std::fabs(theirs->second[i])))
                    << id << ": " << name << "[" << i << "]";
        }
        // Each part a placeholder shows reads as one of the game's variables (or one times another).
        const std::string abilityText(d::stringField(champion, "abilityText"));
        for (const Placeholder& placeholder : placeholdersOf(abilityText)) {
            if (placeholder.text.find("TFTUnitProperty") != std::string::npos || filledByTheGame.contains(placeholder.text)) continue;
            const std::set<std::string> readings = readingsOf(variables, placeholder.multiplier);
            for (const std::string& part : shownParts(placeholder.text, champion["abilityVariables"])) {
                EXPECT_FALSE(part.empty()) << id << ": " << placeholder.text << " shows nothing";
                if (!part.empty()) {
                    EXPECT_TRUE(readings.contains(part)) << id << ": " << placeholder.text << " shows " << part << ", no variable of the game's";
                }
            }
        }
    }
}

// The game's effects of an item that are stats, with our key and whether the game stores a fraction.
struct GameStat {
    const char* effect;
    const char* key;
    bool fraction;
};
constexpr GameStat gameStats[] = {
    {"AD", "ad", true},          {"AP", "ap", false},        {"AS", "as", true},
    {"Health", "hp", false},     {"Armor", "armor", false},  {"MagicResist", "mr", false},
    {"Mana", "mana", false},     {"ManaRegen", "manaRegen", false}, {"CritChance", "crit", false},
    {"StatOmnivamp", "omnivamp", true},
};

double roundHalfUp(double value) { return std::floor(value + 0.5); }

TEST(GameDataAudit, EveryItemStatIsTheGamesEffect)
{
    if (!gameData()) GTEST_SKIP() << "the game's reference data (../shared/reference) is not beside the source tree";
    const auto game = byApiName((*gameData())["items"]);
    const Json compiledIn = d::loadCompiledInSetData();
    for (const Json& item : compiledIn["items"]) {
        const std::string id(d::recordId(item));
        const auto found = game.find(id);
        if (found == game.end()) {
            ADD_FAILURE() << id << ": not among the game's items";
            continue;
        }
        const Json& effects = (*found->second)["effects"];
        const Json& stats = item["stats"];
        std::set<std::string> expected;
        for (const GameStat& stat : gameStats) {
            if (!effects.contains(stat.effect) || !effects[stat.effect].is_number()) continue;
            const double value = effects[stat.effect].get<double>();
            const double shown = roundHalfUp(stat.fraction && std::fabs(value) < 10 ? value * 100 : value);
            expected.insert(stat.key);
            if (!stats.contains(stat.key)) {
                ADD_FAILURE() << id << ": the game's " << stat.effect << " is missing from its stats";
                continue;
            }
            EXPECT_EQ(stats[stat.key].get<double>(), shown) << id << ": " << stat.key;
        }
        for (const auto& [key, value] : stats.items()) {
            if (key == "damageAmp") continue; // checked below
            EXPECT_TRUE(expected.contains(key)) << id << ": " << key << " is no effect of the game's";
        }
        // A damage amp the game's text describes holds under a condition, so it is no stat.
        const std::string description = (*found->second)["desc"].get<std::string>();
        for (const char* amp : {"BonusDamage", "BuffDamageAmp", "DamageAmp"}) {
            if (!effects.contains(amp)) continue;
            const bool written = description.find(std::string("@") + amp + "@") != std::string::npos ||
                                 description.find(std::string("@") + amp + "*") != std::string::npos;
            EXPECT_EQ(stats.contains("damageAmp"), !written) << id << ": " << amp;
        }
    }
}

TEST(GameDataAudit, EveryChampionCarriesTheGamesNameAndRole)
{
    if (!gameData()) GTEST_SKIP() << "the game's reference data (../shared/reference) is not beside the source tree";
    const auto game = byApiName((*gameData())["champions"]);
    for (const Json& champion : d::compiledInSetData()["champions"]) {
        const std::string id(d::recordId(champion));
        const auto found = game.find(id);
        if (found == game.end()) continue; // named by the ability audit
        std::string name = (*found->second)["name"].get<std::string>();
        while (!name.empty() && name.back() == ' ') name.pop_back();
        EXPECT_EQ(champion["name"], name) << id;
        EXPECT_EQ(champion["role"], (*found->second)["role"]) << id;
        EXPECT_EQ(champion["cost"], (*found->second)["cost"]) << id;
    }
}

TEST(GameDataAudit, EveryAugmentTierIsTheTierOfTheGamesArt)
{
    if (!gameData()) GTEST_SKIP() << "the game's reference data (../shared/reference) is not beside the source tree";
    const auto game = byApiName((*gameData())["items"]);
    for (const Json& augment : d::compiledInSetData()["augments"]) {
        const std::string id(d::recordId(augment));
        const auto found = game.find(lower(id));
        if (found == game.end()) {
            ADD_FAILURE() << id << ": not among the game's augments";
            continue;
        }
        const auto tier = d::augmentTierOfArt((*found->second)["icon"].get<std::string>());
        ASSERT_TRUE(tier.has_value()) << id << ": the game's art names no tier";
        EXPECT_EQ(augment["tier"], std::string(*tier)) << id;
    }
}

} // namespace
