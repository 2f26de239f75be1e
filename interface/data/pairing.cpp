#include "data/pairing.h"

#include "data/record.h"
#include "data/text_case.h"

#include <algorithm>
#include <array>
#include <optional>
#include <limits>
#include <string>
#include <string_view>

namespace qorvid::data {

namespace {

using Names = std::vector<std::string_view>;

const Names physicalItems{"Infinity Edge", "Giant Slayer", "Bloodthirster", "Last Whisper", "Deathblade"};
const Names magicItems{"Rabadon's Deathcap", "Jeweled Gauntlet", "Archangel's Staff", "Morellonomicon", "Ionic Spark"};
const Names speedItems{"Guinsoo's Rageblade", "Statikk Shiv", "Runaan's Hurricane"};
const Names sturdyItems{"Warmog's Armor", "Sunfire Cape", "Gargoyle Stoneplate", "Bramble Vest"};
const Names utilityItems{"Quicksilver", "Edge of Night", "Hand of Justice"};
// The smaller groups the augment rules name.
const Names augmentPhysicalItems{"Infinity Edge", "Giant Slayer", "Bloodthirster", "Deathblade"};
const Names augmentMagicItems{"Rabadon's Deathcap", "Jeweled Gauntlet", "Archangel's Staff", "Morellonomicon"};
const Names critItems{"Infinity Edge", "Jeweled Gauntlet", "Last Whisper"};

constexpr std::size_t maxSuggestedItems = 6;
constexpr std::size_t maxHolders = 5;
constexpr std::size_t maxRelatedTraits = 3;
constexpr std::size_t maxRelatedChampions = 5;

bool containsAny(std::string_view text, std::initializer_list<std::string_view> words)
{
    return std::any_of(words.begin(), words.end(), [text](std::string_view word) { return text.find(word) != std::string_view::npos; });
}

// A stat of the champion's `stats`; nothing when absent or not a number (every comparison then fails).
std::optional<double> statOf(const Json& champion, std::string_view key)
{
    const auto stats = champion.find("stats");
    if (stats == champion.end() || !stats->is_object()) return std::nullopt;
    return numberField(*stats, key);
}

bool above(std::optional<double> value, double limit) { return value && *value > limit; }
bool below(std::optional<double> value, double limit) { return value && *value < limit; }
bool atLeast(std::optional<double> value, double limit) { return value && *value >= limit; }

// The ability text lower-cased, so the tests see the markup's tag and marker names; empty when absent
// (an empty text contains none of the words tested).
std::string lowerAbilityText(const Json& champion) { return toLower(stringField(champion, "abilityText")); }

bool isPhysical(const Json& champion)
{
    return above(statOf(champion, "attackDamage"), 50) || containsAny(lowerAbilityText(champion), {"physicaldamage", "scalead"});
}
bool isMagic(const Json& champion) { return containsAny(lowerAbilityText(champion), {"scaleap", "magicdamage"}); }
bool isSturdy(const Json& champion) { return above(statOf(champion, "hp"), 800) || atLeast(numberField(champion, "cost"), 4); }
bool isSlow(const Json& champion) { return below(statOf(champion, "attackSpeed"), 0.8); }
bool isSlowAndCostly(const Json& champion) { return isSlow(champion) && atLeast(numberField(champion, "cost"), 2); }
bool critsOrHitsHard(const Json& champion)
{
    return above(statOf(champion, "critChance"), 0) || above(statOf(champion, "attackDamage"), 50);
}

// The items whose name is in the group, in item-list order (every record of that exact name).
RecordList itemsNamed(const RecordViews& items, const Names& group)
{
    RecordList found;
    for (const RecordView& item : items)
        if (std::find(group.begin(), group.end(), recordName(*item.record)) != group.end()) found.push_back(item.record);
    return found;
}

template <typename Test>
RecordList championsWhere(const RecordViews& champions, Test test)
{
    RecordList found;
    for (const RecordView& champion : champions)
        if (test(*champion.record)) found.push_back(champion.record);
    return found;
}

void append(RecordList& list, const RecordList& more) { list.insert(list.end(), more.begin(), more.end()); }

// Keeps each record's first occurrence by id.
void removeRepeats(RecordList& list)
{
    RecordList unique;
    for (const Json* record : list) {
        const bool seen = std::any_of(unique.begin(), unique.end(), [record](const Json* kept) { return recordId(*kept) == recordId(*record); });
        if (!seen) unique.push_back(record);
    }
    list = std::move(unique);
}

void cut(RecordList& list, std::size_t size)
{
    if (list.size() > size) list.resize(size);
}

// Highest first, by a number read from each record (missing numbers sort last); stable.
template <typename Key>
void sortHighestFirst(RecordList& list, Key key)
{
    std::stable_sort(list.begin(), list.end(), [&key](const Json* a, const Json* b) {
        return key(*a).value_or(-std::numeric_limits<double>::infinity()) > key(*b).value_or(-std::numeric_limits<double>::infinity());
    });
}
std::optional<double> costOf(const Json& champion) { return numberField(champion, "cost"); }
std::optional<double> healthOf(const Json& champion) { return statOf(champion, "hp"); }

// The champions that pass `test`, highest cost first, cut to 5.
template <typename Test>
RecordList costliestChampionsWhere(const RecordViews& champions, Test test)
{
    RecordList found = championsWhere(champions, test);
    sortHighestFirst(found, costOf);
    cut(found, maxRelatedChampions);
    return found;
}

bool hasRecipe(const Json& item)
{
    const Json* recipe = listField(item, "recipe");
    return recipe && !recipe->empty();
}

// Whether one of the champion's trait keys names one of the traits: its id exactly, or its name ignoring case.
bool carriesAnyTrait(const Json& champion, const RecordList& traits)
{
    const Json* keys = listField(champion, "traits");
    if (!keys) return false;
    for (const Json& key : *keys) {
        if (!key.is_string()) continue;
        const std::string& text = key.get_ref<const std::string&>();
        for (const Json* trait : traits)
            if (text == recordId(*trait) || toLower(text) == toLower(recordName(*trait))) return true;
    }
    return false;
}

// ---- Pairing by the game's role of a champion ----

// What a kind of role looks for in an item's stats: points per stat the item has. `main` stands for the
// role's damage stat (Attack Damage for "AD…" roles, Ability Power for "AP…", both less for hybrids).
struct StatPoints {
    std::string_view stat;
    int points;
};
struct RoleKind {
    std::string_view name; // as the game writes it inside a role: "ADCarry", "APTank", "ADCasterFormSwapper"
    std::vector<StatPoints> points;
    bool defensive = false; // an item of defenses only is worth more to it
};

const std::vector<RoleKind>& roleKinds()
{
    static const std::vector<RoleKind> kinds{
        {"Carry", {{"main", 3}, {"crit", 2}, {"as", 2}, {"damageAmp", 1}, {"omnivamp", 1}}},
        {"Caster", {{"main", 3}, {"manaRegen", 2}, {"mana", 1}, {"crit", 1}, {"damageAmp", 1}}},
        {"Reaper", {{"main", 3}, {"crit", 2}, {"omnivamp", 2}, {"as", 1}, {"damageAmp", 1}}},
        {"Specialist", {{"main", 3}, {"as", 1}, {"crit", 1}, {"damageAmp", 1}}},
        {"Fighter", {{"main", 2}, {"omnivamp", 2}, {"hp", 1}, {"armor", 1}, {"mr", 1}, {"as", 1}}},
        {"Tank", {{"hp", 2}, {"armor", 2}, {"mr", 2}}, true},
    };
    return kinds;
}

// The stats that deal damage; an item with none of them is a defensive one.
constexpr std::array<std::string_view, 6> offensiveStats{"ad", "ap", "as", "crit", "damageAmp", "omnivamp"};
constexpr int defensiveBonus = 2;
// The points from which an item fits a role: its damage stat and one more that the role looks for.
constexpr int fittingPoints = 4;

struct Role {
    const RoleKind* kind = nullptr;
    std::vector<std::string_view> mainStats; // "ad", "ap" or both
    int mainPoints = 0;                      // what a main stat is worth less for a hybrid
};

// The champion's role in the game's data ("ADReaper": Attack Damage, a reaper); nothing without one.
std::optional<Role> roleOf(const Json& champion)
{
    const std::string_view role = stringField(champion, "role");
    const RoleKind* kind = nullptr;
    for (const RoleKind& candidate : roleKinds())
        if (role.find(candidate.name) != std::string_view::npos && (!kind || role.find(candidate.name) < role.find(kind->name)))
            kind = &candidate;
    if (!kind) return std::nullopt;
    if (role.starts_with("AD")) return Role{kind, {"ad"}, 0};
    if (role.starts_with("AP")) return Role{kind, {"ap"}, 0};
    return Role{kind, {"ad", "ap"}, -1}; // a hybrid ("HFighter") takes either
}

bool hasStat(const Json& item, std::string_view stat)
{
    const auto stats = item.find("stats");
    if (stats == item.end() || !stats->is_object()) return false;
    const auto value = stats->find(stat);
    return value != stats->end() && value->is_number() && value->get<double>() != 0;
}

int pointsFor(const Role& role, const Json& item)
{
    int points = 0;
    for (const StatPoints& entry : role.kind->points) {
        if (entry.stat != "main") {
            if (hasStat(item, entry.stat)) points += entry.points;
            continue;
        }
        for (const std::string_view stat : role.mainStats)
            if (hasStat(item, stat)) points += entry.points + role.mainPoints;
    }
    if (points > 0 && role.kind->defensive &&
        std::none_of(offensiveStats.begin(), offensiveStats.end(), [&item](std::string_view stat) { return hasStat(item, stat); }))
        points += defensiveBonus;
    return points;
}

// The finished items a player builds: made of components, neither radiant nor an emblem.
bool isBuiltItem(const Json& item)
{
    const auto radiant = item.find("isRadiant");
    const bool isRadiant = radiant != item.end() && radiant->is_boolean() && radiant->get<bool>();
    return hasRecipe(item) && !isRadiant && !recordId(item).ends_with("emblemitem");
}

struct Scored {
    const Json* record;
    int points;
};

// Highest points first; equal points keep their order.
RecordList bestFirst(std::vector<Scored> scored, std::size_t size)
{
    std::stable_sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) { return a.points > b.points; });
    RecordList out;
    for (const Scored& entry : scored)
        if (out.size() < size) out.push_back(entry.record);
    return out;
}

RecordList itemsForRole(const Role& role, const RecordViews& items)
{
    std::vector<Scored> scored;
    for (const RecordView& item : items) {
        if (!isBuiltItem(*item.record)) continue;
        if (const int points = pointsFor(role, *item.record); points >= fittingPoints) scored.push_back({item.record, points});
    }
    RecordList found = bestFirst(std::move(scored), std::numeric_limits<std::size_t>::max());
    removeRepeats(found);
    cut(found, maxSuggestedItems);
    return found;
}

RecordList holdersByRole(const Json& item, const RecordViews& champions)
{
    std::vector<Scored> scored;
    for (const RecordView& champion : champions) {
        if (!isShopChampion(*champion.record)) continue;
        const auto role = roleOf(*champion.record);
        if (!role) continue;
        if (const int points = pointsFor(*role, item); points >= fittingPoints) scored.push_back({champion.record, points});
    }
    // Best fit first, the costlier of equal fits first.
    std::stable_sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) {
        return numberField(*a.record, "cost").value_or(0) > numberField(*b.record, "cost").value_or(0);
    });
    return bestFirst(std::move(scored), maxHolders);
}

} // namespace

RecordList suggestItemsForChampion(const Json& champion, const RecordViews& items)
{
    if (const auto role = roleOf(champion)) {
        if (RecordList byRole = itemsForRole(*role, items); !byRole.empty()) return byRole;
    }
    RecordList suggested;
    if (isPhysical(champion)) append(suggested, itemsNamed(items, physicalItems));
    if (isMagic(champion)) append(suggested, itemsNamed(items, magicItems));
    if (isSlow(champion)) append(suggested, itemsNamed(items, speedItems));
    if (isSturdy(champion)) append(suggested, itemsNamed(items, sturdyItems));
    if (atLeast(numberField(champion, "cost"), 3)) append(suggested, itemsNamed(items, utilityItems));
    removeRepeats(suggested);
    cut(suggested, maxSuggestedItems);
    return suggested;
}

RecordList suggestHoldersForItem(const Json& item, const RecordViews& champions)
{
    if (RecordList byRole = holdersByRole(item, champions); !byRole.empty()) return byRole;
    const std::string name = toLower(recordName(item));
    const std::string description = toLower(stringField(item, "description"));
    RecordList holders;
    if (containsAny(name, {"blade", "edge", "slayer", "bloodthirster", "whisper"})) append(holders, championsWhere(champions, isPhysical));
    if (containsAny(name, {"rabadon", "gauntlet", "staff", "morello", "ionic"})) append(holders, championsWhere(champions, isMagic));
    if (containsAny(name, {"guinsoo", "shiv", "runaan", "hurricane"})) append(holders, championsWhere(champions, isSlowAndCostly));
    if (containsAny(name, {"warmog", "sunfire", "gargoyle", "bramble"}) || containsAny(description, {"armor", "health"}))
        append(holders, championsWhere(champions, isSturdy));
    std::erase_if(holders, [](const Json* champion) { return !isShopChampion(*champion); });
    removeRepeats(holders);
    sortHighestFirst(holders, costOf);
    cut(holders, maxHolders);
    return holders;
}

RelatedEntities relatedForAugment(const Json& augment, const RecordViews& champions, const RecordViews& traits,
                                  const RecordViews& items)
{
    const std::string name = toLower(recordName(augment));
    const std::string description = toLower(stringField(augment, "description"));
    RelatedEntities related;

    // A trait without a name would "occur" in every text; it relates to nothing.
    RecordList named;
    for (const RecordView& trait : traits) {
        const std::string& traitName = trait.lowerName.text;
        if (!traitName.empty() && (name.find(traitName) != std::string::npos || description.find(traitName) != std::string::npos))
            named.push_back(trait.record);
    }
    if (!named.empty()) {
        related.traits.assign(named.begin(), named.begin() + static_cast<long>(std::min(named.size(), maxRelatedTraits)));
        related.champions = costliestChampionsWhere(champions, [&named](const Json& champion) { return carriesAnyTrait(champion, named); });
    }

    if (containsAny(name, {"item", "forge", "component", "artifact"}) || containsAny(description, {"item"})) {
        for (const RecordView& item : items)
            if (related.items.size() < maxSuggestedItems && hasRecipe(*item.record)) related.items.push_back(item.record);
    }

    // Each rule that holds replaces the champions and items: the last one decides.
    if (containsAny(name, {"attack", "physical", "damage"}) || containsAny(description, {"attack damage", "physical damage"})) {
        related.champions = costliestChampionsWhere(champions, isPhysical);
        related.items = itemsNamed(items, augmentPhysicalItems);
    }
    if (containsAny(name, {"ability", "magic", "spell"}) || containsAny(description, {"ability power", "magic damage"})) {
        related.champions = costliestChampionsWhere(champions, isMagic);
        related.items = itemsNamed(items, augmentMagicItems);
    }
    if (containsAny(name, {"health", "armor", "resist", "tank"}) || containsAny(description, {"health", "armor"})) {
        related.champions = championsWhere(champions, isSturdy);
        sortHighestFirst(related.champions, healthOf);
        cut(related.champions, maxRelatedChampions);
        related.items = itemsNamed(items, sturdyItems);
    }
    if (containsAny(name, {"attack speed", "as"}) || containsAny(description, {"attack speed"})) {
        related.champions = costliestChampionsWhere(champions, isSlowAndCostly);
        related.items = itemsNamed(items, speedItems);
    }
    if (containsAny(name, {"crit"}) || containsAny(description, {"critical"})) {
        related.champions = costliestChampionsWhere(champions, critsOrHitsHard);
        related.items = itemsNamed(items, critItems);
    }
    if (containsAny(name, {"gold", "interest", "rich", "econ"}) || containsAny(description, {"gold"})) {
        related.champions.clear();
        related.items.clear();
    }
    return related;
}

} // namespace qorvid::data
