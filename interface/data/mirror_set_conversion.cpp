#include "data/mirror_set_conversion.h"

#include "data/augment_tier.h"
#include "data/compiled_in_set_data.h"
#include "data/formula_placeholders.h"
#include "data/mirror_game_file.h"
#include "data/record.h"
#include "data/team_planner_codes.h"
#include "data/text_case.h"

#include <cmath>
#include <optional>
#include <unordered_map>

namespace qorvid::data {

namespace {

// The game's tag of support items (a hashed name): they are handed out by augments, not built.
constexpr std::string_view supportItemTag = "{d8d00bcc}";
constexpr std::string_view consumableTag = "Consumable";
// Trait keys of the compiled-in set drop this prefix; the trait lookup adds it back.
constexpr std::string_view compiledInTraitPrefix = "tft16_";

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string_view text(const Json& record, std::string_view key)
{
    const auto found = record.find(key);
    return found != record.end() && found->is_string() ? std::string_view(found->get_ref<const std::string&>()) : std::string_view();
}

const Json& member(const Json& record, std::string_view key)
{
    static const Json none;
    const auto found = record.find(key);
    return found != record.end() ? *found : none;
}

const Json& list(const Json& record, std::string_view key)
{
    static const Json empty = Json::array();
    const Json& value = member(record, key);
    return value.is_array() ? value : empty;
}

// A game number as we store it: whole numbers as integers, fractions as they come (float32 widened).
Json number(const Json& value)
{
    if (!value.is_number()) return nullptr;
    const double x = value.get<double>();
    if (std::isfinite(x) && x == std::floor(x) && std::fabs(x) < 1e15) return static_cast<long long>(x);
    return x;
}

Json wholeNumber(const Json& value)
{
    if (!value.is_number()) return nullptr;
    return static_cast<long long>(std::llround(value.get<double>()));
}

// name -> number map, every value through number().
Json numberMap(const Json& values)
{
    Json out = Json::object();
    if (!values.is_object()) return out;
    for (const auto& [name, value] : values.items()) out[name] = number(value);
    return out;
}

bool hasTag(const Json& item, std::string_view tag)
{
    for (const Json& t : list(item, "tags"))
        if (t.is_string() && t.get_ref<const std::string&>() == tag) return true;
    return false;
}

// The chosen setData entry (isBetterSetEntry); entries without a number are no set.
const Json* currentSet(const Json& gameFile)
{
    const Json* best = nullptr;
    for (const Json& entry : list(gameFile, "setData")) {
        if (!entry.is_object() || !member(entry, "number").is_number()) continue;
        if (!best || isBetterSetEntry(entry, *best)) best = &entry;
    }
    return best;
}

// The English names of the records of an English game file, by apiName: its items (augments among
// them) and the champions and traits of its current set.
std::unordered_map<std::string, std::string> englishNamesOf(const Json* englishGameFile)
{
    std::unordered_map<std::string, std::string> names;
    if (!englishGameFile) return names;
    const auto add = [&names](const Json& list) {
        if (!list.is_array()) return;
        for (const Json& record : list) {
            const std::string_view apiName = text(record, "apiName");
            const std::string_view name = trimmed(text(record, "name"));
            if (!apiName.empty() && !name.empty()) names.try_emplace(std::string(apiName), std::string(name));
        }
    };
    add(list(*englishGameFile, "items"));
    if (const Json* set = currentSet(*englishGameFile)) {
        add(list(*set, "champions"));
        add(list(*set, "traits"));
    }
    return names;
}

class Converter {
public:
    Converter(const Json& gameFile, const Json& set, const MirrorConversionInput& input, PlannerCodes plannerCodes)
        : gameFile_(gameFile), set_(set), input_(input), plannerCodes_(std::move(plannerCodes)),
          setNumber_(member(set, "number").get<long long>()), englishNames_(englishNamesOf(input.englishGameFile))
    {
    }

    Result<Json> run()
    {
        Json traits = convertTraits();
        Json champions = convertChampions();
        setTraitKinds(traits, champions);
        if (champions.empty())
            return Result<Json>::failure("set " + std::to_string(setNumber_) + " of the game file has no playable champion");
        const Json& compiledIn = compiledInSetData();
        Json document = Json::object();
        document["setNumber"] = setNumber_;
        const bool compiledInSet = member(compiledIn, "setNumber") == Json(setNumber_) && !otherLanguage();
        document["setName"] = compiledInSet ? member(compiledIn, "setName") : Json(std::string(text(set_, "name")));
        if (!input_.patch.empty()) document["version"] = input_.patch;
        if (!input_.locale.empty()) document["locale"] = input_.locale;
        document["mechanics"] = Json::array();
        document["champions"] = std::move(champions);
        document["items"] = convertItems();
        document["traits"] = std::move(traits);
        document["augments"] = convertAugments();
        document["comps"] = Json::array();
        document["gameInfo"] = member(compiledIn, "gameInfo").is_array() ? member(compiledIn, "gameInfo") : Json::array();
        return Result<Json>::success(std::move(document));
    }

private:
    bool otherLanguage() const { return !input_.locale.empty() && input_.locale != "en_us"; }

    // The record's English name where the English game file has one (trimmed), else empty.
    std::string_view englishName(const Json& record) const
    {
        const auto found = englishNames_.find(std::string(text(record, "apiName")));
        return found != englishNames_.end() ? std::string_view(found->second) : std::string_view();
    }

    // Adds `englishName` to a converted record whose English name differs from its name.
    static void keepEnglishName(Json& out, std::string_view english)
    {
        if (!english.empty() && english != text(out, "name")) out["englishName"] = english;
    }

    std::string art(const Json& record, std::string_view key) const { return mirrorArtUrl(input_.artBaseUrl, text(record, key)); }

    Json convertTraits()
    {
        Json traits = Json::array();
        for (const Json& trait : list(set_, "traits")) {
            const std::string_view id = text(trait, "apiName");
            const std::string_view name = text(trait, "name");
            if (id.empty() || name.empty()) continue;
            std::string key = toLower(id);
            if (key.starts_with(compiledInTraitPrefix)) key.erase(0, compiledInTraitPrefix.size());
            traitKeys_.try_emplace(std::string(name), std::move(key));
            Json effects = Json::array();
            Json breakpoints = Json::array();
            for (const Json& effect : list(trait, "effects")) {
                effects.push_back({{"minUnits", wholeNumber(member(effect, "minUnits"))},
                                   {"maxUnits", wholeNumber(member(effect, "maxUnits"))},
                                   {"style", wholeNumber(member(effect, "style"))},
                                   {"variables", numberMap(member(effect, "variables"))}});
                breakpoints.push_back(wholeNumber(member(effect, "minUnits")));
            }
            traits.push_back({{"id", id}, {"name", name}, {"description", text(trait, "desc")},
                              {"effects", std::move(effects)}, {"breakpoints", std::move(breakpoints)},
                              {"type", nullptr}, {"imageUrl", art(trait, "icon")}});
            keepEnglishName(traits.back(), englishName(trait));
        }
        return traits;
    }

    // A trait's kind: a team-up by its id, a region as the compiled-in set of that number knows it, a
    // trait of one champion unique, any other a class.
    void setTraitKinds(Json& traits, const Json& champions) const
    {
        std::unordered_map<std::string, std::size_t> carriers;
        for (const Json& champion : champions)
            for (const Json& key : list(champion, "traits"))
                if (key.is_string()) ++carriers[key.get<std::string>()];
        std::unordered_map<std::string, std::string> knownKinds;
        if (member(compiledInSetData(), "setNumber") == Json(setNumber_))
            for (const Json& trait : list(compiledInSetData(), "traits"))
                knownKinds.emplace(std::string(text(trait, "id")), std::string(text(trait, "type")));
        for (Json& trait : traits) {
            const std::string id(text(trait, "id"));
            std::string key = toLower(id);
            if (key.starts_with(compiledInTraitPrefix)) key.erase(0, compiledInTraitPrefix.size());
            const auto known = knownKinds.find(id);
            if (contains(toLower(id), "teamup")) trait["type"] = "teamup";
            else if (known != knownKinds.end() && known->second == "origin") trait["type"] = "origin";
            else if (carriers[key] == 1) trait["type"] = "unique";
            else trait["type"] = "class";
        }
    }

    static bool isPlayable(const Json& champion)
    {
        const Json& cost = member(champion, "cost");
        if (!cost.is_number() || list(champion, "traits").empty() || text(champion, "apiName").empty()) return false;
        const double c = cost.get<double>();
        return (c >= 1 && c <= 5) || c == 11;
    }

    Json convertChampions() const
    {
        const PlannerCodes& codes = plannerCodes_;
        std::unordered_map<std::string, const Json*> compiledInChampions;
        for (const Json& champion : list(compiledInSetData(), "champions"))
            compiledInChampions.emplace(std::string(recordId(champion)), &champion);

        Json champions = Json::array();
        for (const Json& champion : list(set_, "champions")) {
            if (!isPlayable(champion)) continue;
            const std::string apiName(text(champion, "apiName"));
            const std::string id = toLower(apiName);
            Json out = Json::object();
            out["id"] = id;
            out["name"] = trimmed(text(champion, "name"));
            keepEnglishName(out, englishName(champion));
            out["cost"] = wholeNumber(member(champion, "cost"));
            if (const auto code = codes.find(apiName); code != codes.end()) out["teamPlannerCode"] = code->second;
            Json traits = Json::array();
            for (const Json& name : list(champion, "traits")) {
                if (!name.is_string()) continue;
                const auto key = traitKeys_.find(name.get<std::string>());
                traits.push_back(key != traitKeys_.end() ? key->second : toLower(name.get<std::string>()));
            }
            out["traits"] = std::move(traits);
            const Json& ability = member(champion, "ability");
            out["ability"] = text(ability, "name");
            out["abilityText"] = text(ability, "desc");
            Json variables = Json::array();
            for (const Json& variable : list(ability, "variables")) {
                const Json& values = member(variable, "value");
                Json converted = nullptr;
                if (values.is_array()) {
                    converted = Json::array();
                    for (const Json& value : values) converted.push_back(number(value));
                }
                variables.push_back({{"name", text(variable, "name")}, {"value", std::move(converted)}});
            }
            out["abilityVariables"] = std::move(variables);
            const Json& stats = member(champion, "stats");
            out["stats"] = {{"hp", wholeNumber(member(stats, "hp"))},
                            {"mr", wholeNumber(member(stats, "magicResist"))},
                            {"armor", wholeNumber(member(stats, "armor"))},
                            {"mana", wholeNumber(member(stats, "initialMana"))},
                            {"maxMana", wholeNumber(member(stats, "mana"))},
                            {"range", wholeNumber(member(stats, "range"))},
                            {"attackSpeed", number(member(stats, "attackSpeed"))},
                            {"attackDamage", wholeNumber(member(stats, "damage"))},
                            {"critChance", number(member(stats, "critChance"))},
                            {"critMultiplier", number(member(stats, "critMultiplier"))}};
            const std::string portrait = art(champion, "tileIcon");
            out["imageUrl"] = portrait.empty() ? art(champion, "squareIcon") : portrait;
            out["splashUrl"] = art(champion, "icon");
            const std::string_view role = text(champion, "role");
            out["role"] = role.empty() ? Json() : Json(role);
            out["type"] = nullptr;
            out["items"] = Json::array();
            out["recommendedItems"] = Json::array();
            out["unlockable"] = false;
            out["unlockConditions"] = Json::array();
            if (const auto known = compiledInChampions.find(id); known != compiledInChampions.end()) {
                for (const char* key : {"unlockable", "unlockConditions", "unlockRequiredLevel"})
                    if (known->second->contains(key)) out[key] = (*known->second)[key];
            }
            champions.push_back(std::move(out));
        }
        return champions;
    }

    // Which family an item belongs to, or none when the document leaves it out.
    enum class Family { None, Core, Artifact, Radiant, Emblem };

    Family familyOf(const Json& item) const
    {
        const std::string_view apiName = text(item, "apiName");
        const std::string_view ownName = trimmed(text(item, "name"));
        // Families are told by English names ("Radiant …"); another language's name only says it has one.
        const std::string_view english = englishName(item);
        const std::string_view name = !english.empty() ? english : ownName;
        if (ownName.empty() || contains(apiName, "Augment") || hasTag(item, consumableTag)) return Family::None;
        // Support items are handed out, never built; an emblem may carry the same tag and stays.
        const bool support = hasTag(item, supportItemTag);
        if (apiName.starts_with("TFT_Item_Artifact_")) return support ? Family::None : Family::Artifact;
        if (apiName.starts_with("TFT5_Item_") && contains(apiName, "Radiant")) return name.starts_with("Radiant ") ? Family::Radiant : Family::None;
        if (apiName.starts_with("TFT_Item_")) return support ? Family::None : Family::Core;
        const std::string emblemPrefix = "TFT" + std::to_string(setNumber_) + "_Item_";
        if (apiName.starts_with(emblemPrefix) && apiName.ends_with("EmblemItem")) return Family::Emblem;
        return Family::None;
    }

    Json convertItems() const
    {
        Json items = Json::array();
        for (const Json& item : list(gameFile_, "items")) {
            const Family family = familyOf(item);
            if (family == Family::None) continue;
            Json recipe = Json::array();
            for (const Json& component : list(item, "composition"))
                if (component.is_string()) recipe.push_back(toLower(component.get<std::string>()));
            Json effects = numberMap(member(item, "effects"));
            items.push_back({{"id", toLower(text(item, "apiName"))}, {"apiName", text(item, "apiName")},
                             {"name", text(item, "name")}, {"recipe", std::move(recipe)}, {"stats", effects},
                             {"effects", effects}, {"description", text(item, "desc")},
                             {"imageUrl", art(item, "icon")}, {"isRadiant", family == Family::Radiant}});
            keepEnglishName(items.back(), englishName(item));
        }
        return items;
    }

    Json convertAugments() const
    {
        std::unordered_map<std::string, const Json*> byApiName;
        for (const Json& item : list(gameFile_, "items"))
            if (!text(item, "apiName").empty()) byApiName.try_emplace(std::string(text(item, "apiName")), &item);
        Json augments = Json::array();
        for (const Json& apiName : list(set_, "augments")) {
            if (!apiName.is_string()) continue;
            const auto found = byApiName.find(apiName.get<std::string>());
            if (found == byApiName.end()) continue;
            const Json& augment = *found->second;
            const std::string_view icon = text(augment, "icon");
            if (trimmed(text(augment, "name")).empty() || icon.empty() || contains(toLower(icon), "missing-")) continue;
            Json effects = numberMap(member(augment, "effects"));
            // A name may hold the game's placeholders ("Gain @Gold@ Gold"): filled as the description is.
            const std::string name = evaluateFormulaPlaceholders(text(augment, "name"), &effects, 3);
            const std::string english = englishName(augment).empty() ? std::string()
                : evaluateFormulaPlaceholders(englishName(augment), &effects, 3);
            augments.push_back({{"id", text(augment, "apiName")}, {"name", name},
                                {"tier", std::string(augmentTierOfArt(icon).value_or("silver"))}, {"rating", nullptr},
                                {"description", text(augment, "desc")}, {"effects", std::move(effects)},
                                {"imageUrl", art(augment, "icon")}});
            keepEnglishName(augments.back(), english);
        }
        return augments;
    }

    const Json& gameFile_;
    const Json& set_;
    const MirrorConversionInput& input_;
    const PlannerCodes plannerCodes_;
    long long setNumber_;
    std::unordered_map<std::string, std::string> traitKeys_; // display name -> trait key
    std::unordered_map<std::string, std::string> englishNames_; // apiName -> English name
};

} // namespace

std::string mirrorArtUrl(std::string_view baseUrl, std::string_view assetPath)
{
    if (assetPath.empty()) return {};
    std::string path = toLower(assetPath);
    for (const std::string_view extension : {".tex", ".dds"}) {
        if (path.ends_with(extension)) {
            path.replace(path.size() - extension.size(), extension.size(), ".png");
            break;
        }
    }
    std::string base(baseUrl);
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/game/" + path;
}

Result<Json> convertMirrorGameData(const Json& gameFile, const MirrorConversionInput& input)
{
    const Json* set = currentSet(gameFile);
    if (!set) return Result<Json>::failure("the game file holds no set");
    Result<PlannerCodes> codes = readPlannerCodes(input.plannerFile, text(*set, "mutator"));
    if (!codes) return Result<Json>::failure("the team-planner file " + codes.error());
    return Converter(gameFile, *set, input, std::move(codes).value()).run();
}

} // namespace qorvid::data
