#include "palette/detail/comp_body.h"

#include "data/record.h"
#include "data/team_code.h"
#include "palette/detail/detail_styles.h"
#include "palette/detail/detail_values.h"
#include "palette/presentation/row_values.h"

#include <algorithm>

namespace qorvid::palette::detail {

namespace {

using data::Json;

constexpr std::string_view customCompPrefix = "custom-";

QStringList texts(const Json* list)
{
    QStringList out;
    if (list)
        for (const Json& entry : *list)
            if (entry.is_string()) out.append(qText(entry.get_ref<const std::string&>()));
    return out;
}

// The items of the first position entry for the champion, or none.
QStringList positionItems(const Json& comp, std::string_view championId)
{
    if (const Json* positions = data::listField(comp, "positions"))
        for (const Json& position : *positions)
            if (position.is_object() && data::stringField(position, "championId") == championId) return texts(data::listField(position, "items"));
    return {};
}

int levelOf(const Json& trait, int count)
{
    int level = 0;
    if (const Json* breakpoints = data::listField(trait, "breakpoints"))
        for (std::size_t i = 0; i < breakpoints->size(); ++i)
            if ((*breakpoints)[i].is_number() && count >= (*breakpoints)[i].get<double>()) level = static_cast<int>(i) + 1;
    return level;
}

bool reachesFirstBreakpoint(const Json& trait, int count)
{
    const Json* breakpoints = data::listField(trait, "breakpoints");
    return breakpoints && !breakpoints->empty() && breakpoints->front().is_number() && count >= breakpoints->front().get<double>();
}

} // namespace

std::vector<ActiveTrait> activeTraits(const std::vector<std::string>& championIds, const data::SetData& data)
{
    std::vector<std::pair<std::string, int>> counts;
    for (const std::string& id : championIds) {
        const Json* champion = data.championById(id);
        const Json* keys = champion ? data::listField(*champion, "traits") : nullptr;
        if (!keys) continue;
        for (const Json& key : *keys) {
            if (!key.is_string()) continue;
            const std::string& text = key.get_ref<const std::string&>();
            const auto counted = std::find_if(counts.begin(), counts.end(), [&text](const auto& entry) { return entry.first == text; });
            if (counted == counts.end()) counts.emplace_back(text, 1);
            else ++counted->second;
        }
    }
    std::vector<ActiveTrait> active;
    for (const auto& [key, count] : counts) {
        const Json* trait = data.traitOfKey(key);
        if (trait && reachesFirstBreakpoint(*trait, count)) active.push_back({trait, count, levelOf(*trait, count)});
    }
    std::stable_sort(active.begin(), active.end(), [](const ActiveTrait& a, const ActiveTrait& b) { return a.count > b.count; });
    return active;
}

QVariantMap compBody(const Json& comp, const data::SetData& data)
{
    const std::string_view teamCode = data::stringField(comp, "teamCode");
    const data::DecodedTeam team = teamCode.empty() ? data::DecodedTeam{} : data::decodeTeamCode(teamCode, data.champions());

    QVariantList units;
    std::vector<std::string> championIds;
    for (const data::DecodedUnit& unit : team.units) {
        const Json* champion = data.championById(unit.championId);
        units.append(QVariantMap{
            {QStringLiteral("championId"), qText(unit.championId)},
            {QStringLiteral("championName"), qText(unit.championName)},
            {QStringLiteral("stars"), unit.stars},
            {QStringLiteral("cost"), champion ? data::numberField(*champion, "cost").value_or(1) : 1.0},
            {QStringLiteral("items"), positionItems(comp, unit.championId)},
        });
        championIds.push_back(unit.championId);
    }

    QVariantList traits;
    for (const ActiveTrait& active : activeTraits(championIds, data)) {
        const styles::PillStyle style = styles::activeTraitChip(active.level);
        traits.append(QVariantMap{
            {QStringLiteral("name"), qText(data::recordName(*active.trait))},
            {QStringLiteral("count"), active.count},
            {QStringLiteral("level"), active.level},
            {QStringLiteral("iconUrls"), traitIconCandidates(*active.trait, data::recordId(*active.trait))},
            {QStringLiteral("fill"), qColor(style.fill)},
            {QStringLiteral("border"), qColor(style.border)},
            {QStringLiteral("description"), traitDescription(*active.trait)},
            {QStringLiteral("breakpoints"), breakpointsLine(*active.trait)},
        });
    }

    const std::string_view tier = data::stringField(comp, "tier");
    QVariantMap tierChip;
    if (!tier.empty()) {
        tierChip = chipVariant(QStringLiteral("Tier ") + qText(tier), styles::compDetailTierChip(tier));
    }
    return {
        {QStringLiteral("name"), qText(data::recordName(comp))},
        {QStringLiteral("custom"), data::recordId(comp).starts_with(customCompPrefix)},
        {QStringLiteral("tierChip"), tierChip},
        {QStringLiteral("teamCode"), qText(teamCode)},
        {QStringLiteral("units"), units},
        {QStringLiteral("traits"), traits},
        {QStringLiteral("showNotes"), data::stringField(comp, "link").empty()},
        {QStringLiteral("carries"), texts(data::listField(comp, "carries"))},
        {QStringLiteral("core"), texts(data::listField(comp, "core"))},
        {QStringLiteral("positioning"), qText(data::stringField(comp, "positioning"))},
    };
}

} // namespace qorvid::palette::detail
