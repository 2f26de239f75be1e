#include "palette/detail/champion_body.h"

#include "data/ability_text.h"
#include "data/asset_paths.h"
#include "data/champion_role.h"
#include "data/english_name.h"
#include "data/number_format.h"
#include "data/pairing.h"
#include "data/record.h"
#include "data/stat_presentation.h"
#include "palette/assets/asset_url.h"
#include "palette/detail/detail_values.h"
#include "palette/presentation/record_members.h"
#include "palette/presentation/rich_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace qorvid::palette::detail {

namespace {

using data::Json;

std::optional<double> statOf(const Json& champion, std::string_view key)
{
    const Json* stats = member(champion, "stats");
    return stats && stats->is_object() ? data::numberField(*stats, key) : std::nullopt;
}

QString wholeNumber(double value) { return QString::number(static_cast<long long>(data::roundHalfUp(value))); }
QString percentOf(std::optional<double> fraction) { return wholeNumber(fraction.value_or(0) * 100) + QStringLiteral("%"); }
QString storedStat(const Json& champion, std::string_view key)
{
    const Json* stats = member(champion, "stats");
    const Json* value = stats ? member(*stats, key) : nullptr;
    return value ? numberText(*value) : QString();
}
QString twoDecimals(std::optional<double> value)
{
    if (!value) return {};
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", data::roundHalfUp(*value * 100) / 100);
    return QString::fromLatin1(text);
}

StatLineValue statLine(std::string_view icon, const char* label, const char* tooltip, const QString& value)
{
    return {.key = qText(icon), .iconUrl = statIconUrl(icon), .label = QString::fromUtf8(label), .tooltip = QString::fromUtf8(tooltip), .value = value};
}

TraitChipValue traitChip(std::string_view key, const data::SetData& data)
{
    const Json* trait = data.traitOfKey(key);
    if (!trait) {
        TraitChipValue unknown;
        unknown.name = qText(data::capitalized(key));
        unknown.iconUrls = {resolveAssetUrl(qText(data::assets::traitIconPath(key))).toString()};
        return unknown;
    }
    return {.name = qText(data::recordName(*trait)),
            .iconUrls = traitIconCandidates(*trait, key),
            .hasTooltip = true,
            .description = traitDescription(*trait),
            .breakpoints = breakpointsLine(*trait)};
}

} // namespace

ChampionBodyValue championBody(const Json& champion, const data::SetData& data)
{
    const double cost = data::numberField(champion, "cost").value_or(0);
    const bool unlockable = isTrue(champion, "unlockable");

    QStringList typeRole;
    if (const std::string_view type = data::stringField(champion, "type"); !type.empty()) typeRole.append(qText(type));
    if (const std::string role = data::roleLabel(data::stringField(champion, "role")); !role.empty())
        typeRole.append(qText(role));

    QList<TraitChipValue> chips;
    if (const Json* keys = data::listField(champion, "traits"))
        for (const Json& key : *keys)
            if (key.is_string()) chips.append(traitChip(key.get_ref<const std::string&>(), data));

    const double mana = statOf(champion, "mana").value_or(0);
    const double maxMana = statOf(champion, "maxMana").value_or(0);
    const double fraction = maxMana > 0 ? std::clamp(mana / maxMana, 0.0, 1.0) : 0.0;

    QStringList conditions;
    if (unlockable)
        if (const Json* stored = data::listField(champion, "unlockConditions"))
            for (const Json& condition : *stored)
                if (condition.is_string()) conditions.append(qText(condition.get_ref<const std::string&>()));

    const Json* variables = member(champion, "abilityVariables");
    const QString ability = abilityRichText(data::tokenizeAbilityText(data::stringField(champion, "abilityText"),
                                                                      variables && !variables->is_null() ? variables : nullptr));

    const double health = data::starScaledValues(statOf(champion, "hp").value_or(0)).star1;
    const std::optional<double> attackDamage = statOf(champion, "attackDamage");
    QList<StatLineValue> left{
        statLine("health", "HP", "Health", wholeNumber(health)),
        statLine("ad", "AD", "Attack Damage", wholeNumber(attackDamage ? data::starScaledValues(*attackDamage).star1 : 0)),
        statLine("ap", "AP", "Ability Power", QStringLiteral("100")),
        statLine("attackSpeed", "AS", "Attack Speed", twoDecimals(statOf(champion, "attackSpeed"))),
        statLine("range", "Range", "Range", storedStat(champion, "range")),
    };
    QList<StatLineValue> right{
        statLine("armor", "Armor", "Armor", storedStat(champion, "armor")),
        statLine("magicResist", "MR", "Magic Resist", storedStat(champion, "mr")),
        statLine("critChance", "Crit%", "Crit Chance", percentOf(statOf(champion, "critChance"))),
        statLine("critDamage", "Crit Dmg", "Crit Damage", percentOf(statOf(champion, "critMultiplier"))),
    };

    return {
        .name = qText(data::recordName(champion)),
        .englishName = qText(data::secondNameOf(champion)),
        .unlockable = unlockable,
        .splashUrls = {resolveAssetUrl(qText(data::assets::championSplashPath(data::englishNameOf(champion)))).toString(),
                       resolveAssetUrl(qText(data::stringField(champion, "imageUrl"))).toString()},
        .costColor = costColor(cost),
        .cost = numberText(cost),
        .typeRole = typeRole.join(QLatin1Char(' ')),
        .traitChips = chips,
        .abilityName = qText(data::stringField(champion, "ability")),
        .manaText = numberText(mana) + QStringLiteral(" / ") + numberText(maxMana),
        .manaFraction = fraction,
        .abilityText = ability,
        .unlockConditions = conditions,
        .leftStats = left,
        .rightStats = right,
        .items = itemEntries(data::suggestItemsForChampion(champion, data.items())),
    };
}

} // namespace qorvid::palette::detail
