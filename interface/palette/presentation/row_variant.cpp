#include "palette/presentation/row_variant.h"

#include "palette/assets/asset_url.h"
#include "palette/presentation/rich_text.h"
#include "services/qt_text.h"

#include <QStringList>
#include <QVariantList>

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

// JSON text for the views' renderers, which read maps as JSON text (key order kept).
QString jsonText(const data::Json& value) { return qText(value.dump(-1, ' ', false, data::Json::error_handler_t::replace)); }

QUrl assetUrl(std::string_view path) { return resolveAssetUrl(qText(path)); }

QVariantMap labeledPill(const std::string& text, const styles::PillStyle& style)
{
    QVariantMap pill = pillVariant(style);
    pill.insert(QStringLiteral("label"), qText(text));
    return pill;
}

QVariantMap unitVariant(const PortraitUnit& unit)
{
    return {
        {QStringLiteral("championId"), qText(unit.championId)},
        {QStringLiteral("championName"), qText(unit.championName)},
        {QStringLiteral("cost"), unit.cost},
        {QStringLiteral("stars"), unit.stars},
        {QStringLiteral("items"), qTexts(unit.items)},
    };
}

} // namespace

QColor qColor(styles::Color color) { return QColor::fromString(qText(styles::qmlColor(color))); }

QVariantMap pillVariant(const styles::PillStyle& style)
{
    return {{QStringLiteral("fill"), qColor(style.fill)}, {QStringLiteral("text"), qColor(style.text)},
        {QStringLiteral("border"), qColor(style.border)}};
}

QVariantMap gradientVariant(const styles::Gradient& gradient)
{
    return {{QStringLiteral("bottom"), qColor(gradient.bottom)}, {QStringLiteral("top"), qColor(gradient.top)}};
}

QVariantMap rowVariant(const RowPresentation& row)
{
    QVariantList units;
    for (const PortraitUnit& unit : row.units) units.append(unitVariant(unit));
    QVariantMap map{
        {QStringLiteral("kind"), qText(rowKindName(row.kind))},
        {QStringLiteral("id"), qText(row.id)},
        {QStringLiteral("name"), qText(row.name)},
        {QStringLiteral("title"), qText(row.title)},
        {QStringLiteral("imageUrl"), assetUrl(row.imagePath)},
        {QStringLiteral("unlockable"), row.unlockable},
        {QStringLiteral("costColor"), row.costColor.empty() ? QColor() : QColor::fromString(qText(row.costColor))},
        {QStringLiteral("traitNames"), qTexts(row.traitNames)},
        {QStringLiteral("typeLabel"), qText(row.typeLabel)},
        {QStringLiteral("subtitle"), qText(row.subtitle)},
        {QStringLiteral("pill"), labeledPill(row.pillText, row.pillStyle)},
        {QStringLiteral("tier"), row.tierStyle ? labeledPill(row.tierText, *row.tierStyle) : QVariantMap{}},
        {QStringLiteral("rating"), row.ratingStyle ? labeledPill(row.ratingText, *row.ratingStyle) : QVariantMap{}},
        {QStringLiteral("iconKey"), qText(row.iconKey)},
        {QStringLiteral("iconColor"), qColor(row.iconColor)},
        {QStringLiteral("units"), units},
        {QStringLiteral("unlockConditions"), qTexts(row.unlockConditions)},
        {QStringLiteral("hasFavoriteButton"), row.hasFavoriteButton},
        {QStringLiteral("favorite"), row.favorite},
        {QStringLiteral("slidesOnHover"), row.slidesOnHover},
        {QStringLiteral("accessibleLabel"), qText(row.accessibleLabel.empty() ? row.title : row.accessibleLabel)},
    };
    QVariantMap compTier;
    if (row.compTier) {
        compTier = gradientVariant(*row.compTier);
        compTier.insert(QStringLiteral("label"), qText(row.compTierText));
    }
    map.insert(QStringLiteral("compTier"), compTier);
    QVariantMap link;
    if (row.link) {
        link = {{QStringLiteral("url"), qText(row.link->url)}, {QStringLiteral("hideWindowFirst"), row.link->hidesWindowFirst}};
    }
    map.insert(QStringLiteral("link"), link);
    QVariantMap item;
    if (row.kind == RowKind::Item) {
        item = {{QStringLiteral("id"), qText(row.id)}, {QStringLiteral("imageUrl"), qText(row.imagePath)},
            {QStringLiteral("isRadiant"), row.isRadiant}};
    }
    map.insert(QStringLiteral("item"), item);
    return map;
}

QVariantMap portraitVariant(const PortraitPresentation& portrait)
{
    QVariantList strips;
    for (const ItemStrip& strip : portrait.strips) {
        strips.append(QVariantMap{{QStringLiteral("itemId"), qText(strip.itemId)},
            {QStringLiteral("imageUrl"), assetUrl(strip.imagePath)}, {QStringLiteral("name"), qText(strip.name)}});
    }
    return {
        {QStringLiteral("imageUrl"), assetUrl(portrait.imagePath)},
        {QStringLiteral("border"), qColor(portrait.border)},
        {QStringLiteral("found"), portrait.found},
        {QStringLiteral("unlockable"), portrait.unlockable},
        {QStringLiteral("starBadge"), qText(portrait.starBadge)},
        {QStringLiteral("tooltip"), qText(portrait.tooltip)},
        {QStringLiteral("strips"), strips},
    };
}

QVariantMap championCardVariant(const std::optional<ChampionCard>& card)
{
    if (!card) return {};
    return {
        {QStringLiteral("unlockable"), card->unlockable},
        {QStringLiteral("abilityText"), qText(card->abilityText)},
        {QStringLiteral("abilityVariables"), card->abilityVariables.is_null() ? QVariant() : QVariant(jsonText(card->abilityVariables))},
        {QStringLiteral("unlockLine"), qText(card->unlockLine)},
    };
}

QVariantMap itemCardVariant(const std::optional<ItemCard>& card)
{
    if (!card) return {};
    return {
        {QStringLiteral("name"), qText(card->name)},
        {QStringLiteral("stats"), jsonText(card->stats)},
        {QStringLiteral("description"), descriptionRichText(card->description)},
    };
}

} // namespace qorvid::palette
