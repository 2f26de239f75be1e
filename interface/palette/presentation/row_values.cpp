#include "palette/presentation/row_values.h"

#include "palette/assets/asset_url.h"
#include "palette/presentation/rich_text.h"
#include "services/qt_text.h"

namespace qorvid::palette {

using services::qText;

namespace {

QStringList qTexts(const std::vector<std::string>& texts)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string& text : texts) list.append(qText(text));
    return list;
}

QUrl assetUrl(std::string_view path) { return resolveAssetUrl(qText(path)); }

PortraitUnitValue unitValue(const PortraitUnit& unit)
{
    return {qText(unit.championId), qText(unit.championName), unit.cost, unit.stars, qTexts(unit.items)};
}

} // namespace

QColor qColor(styles::Color color) { return QColor::fromString(qText(styles::qmlColor(color))); }

PillValue pillValue(const styles::PillStyle& style, const QString& label)
{
    return {label, qColor(style.fill), qColor(style.text), qColor(style.border)};
}

BadgeGradientValue badgeGradientValue(const styles::Gradient& gradient, const QString& label)
{
    return {label, qColor(gradient.top), qColor(gradient.bottom)};
}

RowValue rowValue(const RowPresentation& row)
{
    RowValue value;
    value.kind = qmlRowKind(row.kind);
    value.id = qText(row.id);
    value.name = qText(row.name);
    value.title = qText(row.title);
    value.englishName = qText(row.englishName);
    value.imageUrl = assetUrl(row.imagePath);
    value.unlockable = row.unlockable;
    if (!row.costColor.empty()) value.costColor = QColor::fromString(qText(row.costColor));
    value.traitNames = qTexts(row.traitNames);
    value.typeLabel = qText(row.typeLabel);
    value.subtitle = qText(row.subtitle);
    value.pill = pillValue(row.pillStyle, qText(row.pillText));
    if (row.tierStyle) value.tier = pillValue(*row.tierStyle, qText(row.tierText));
    if (row.ratingStyle) value.rating = qText(row.ratingText);
    if (row.compTier) value.compTier = qText(row.compTierText);
    value.iconKey = qText(row.iconKey);
    value.iconColor = qColor(row.iconColor);
    for (const PortraitUnit& unit : row.units) value.units.append(unitValue(unit));
    value.unlockConditions = qTexts(row.unlockConditions);
    value.hasFavoriteButton = row.hasFavoriteButton;
    value.favorite = row.favorite;
    if (row.link) value.link = {qText(row.link->url), row.link->hidesWindowFirst};
    value.slidesOnHover = row.slidesOnHover;
    value.accessibleLabel = qText(row.accessibleLabel.empty() ? row.title : row.accessibleLabel);
    if (row.kind == RowKind::Item) value.item = {qText(row.id), {}, qText(row.imagePath), row.isRadiant};
    return value;
}

PortraitValue portraitValue(const PortraitPresentation& portrait)
{
    PortraitValue value{assetUrl(portrait.imagePath), qColor(portrait.border), portrait.found, portrait.unlockable,
        qText(portrait.starBadge), qText(portrait.tooltip), {}};
    for (const ItemStrip& strip : portrait.strips)
        value.strips.append({qText(strip.itemId), assetUrl(strip.imagePath), qText(strip.name)});
    return value;
}

ChampionCardValue championCardValue(const std::optional<ChampionCard>& card)
{
    if (!card) return {};
    const data::Json* variables = card->abilityVariables.is_null() ? nullptr : &card->abilityVariables;
    return {true, card->unlockable, abilityRichText(data::tokenizeAbilityText(card->abilityText, variables)),
        qText(card->unlockLine)};
}

ItemCardValue itemCardValue(const std::optional<ItemCard>& card)
{
    if (!card) return {};
    return {true, qText(card->name), statListValue(card->stats, false), descriptionRichText(card->description)};
}

} // namespace qorvid::palette
