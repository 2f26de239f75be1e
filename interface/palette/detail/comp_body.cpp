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

// The texts as pills of one style.
QList<ChipValue> pills(const Json* list, const styles::PillStyle& style)
{
    QList<ChipValue> out;
    for (const QString& label : texts(list)) out.append(chipValue(label, style));
    return out;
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

CompBodyValue compBody(const Json& comp, const data::SetData& data)
{
    const std::string_view teamCode = data::stringField(comp, "teamCode");
    const data::DecodedTeam team = teamCode.empty() ? data::DecodedTeam{} : data::decodeTeamCode(teamCode, data.champions());

    QList<CompUnitValue> units;
    std::vector<std::string> championIds;
    for (const data::DecodedUnit& unit : team.units) {
        const Json* champion = data.championById(unit.championId);
        units.append({
            .championId = qText(unit.championId),
            .championName = qText(unit.championName),
            .stars = unit.stars,
            .cost = champion ? data::numberField(*champion, "cost").value_or(1) : 1.0,
            .items = positionItems(comp, unit.championId),
        });
        championIds.push_back(unit.championId);
    }

    QList<ActiveTraitValue> traits;
    for (const ActiveTrait& active : activeTraits(championIds, data)) {
        const styles::PillStyle style = styles::activeTraitChip(active.level);
        traits.append({
            .name = qText(data::recordName(*active.trait)),
            .count = active.count,
            .level = active.level,
            .iconUrls = traitIconCandidates(*active.trait, data::recordId(*active.trait)),
            .fill = qColor(style.fill),
            .border = qColor(style.border),
            .description = traitDescription(*active.trait),
            .breakpoints = breakpointsLine(*active.trait),
        });
    }

    const std::string_view tier = data::stringField(comp, "tier");
    return {
        .name = qText(data::recordName(comp)),
        .custom = data::recordId(comp).starts_with(customCompPrefix),
        .tierChip = tier.empty() ? ChipValue{} : chipValue(QStringLiteral("Tier ") + qText(tier), styles::compDetailTierChip(tier)),
        .teamCode = qText(teamCode),
        .units = units,
        .traits = traits,
        .showNotes = data::stringField(comp, "link").empty(),
        .carries = pills(data::listField(comp, "carries"), styles::carryPill()),
        .core = pills(data::listField(comp, "core"), styles::plainDetailChip()),
        .positioning = qText(data::stringField(comp, "positioning")),
    };
}

} // namespace qorvid::palette::detail
