#include "palette/detail/record_bodies.h"

#include "data/asset_paths.h"
#include "data/description_text.h"
#include "data/english_name.h"
#include "data/pairing.h"
#include "data/prettify_name.h"
#include "data/record.h"
#include "data/record_relations.h"
#include "palette/assets/asset_url.h"
#include "palette/detail/detail_styles.h"
#include "palette/detail/detail_values.h"
#include "palette/presentation/record_members.h"
#include "palette/presentation/rich_text.h"
#include "palette/presentation/stat_list_value.h"

namespace qorvid::palette::detail {

namespace {

using data::Json;

// What a component builds into: each finished item with the other component of its recipe.
QList<BuildsIntoValue> buildsIntoEntries(const Json& component, const data::SetData& data)
{
    QList<BuildsIntoValue> entries;
    for (const data::BuildsInto& built : data::buildsInto(component, data)) {
        if (!built.partner) continue;
        entries.append({.partner = itemEntry(*built.partner), .item = itemEntry(*built.item), .itemName = qText(data::recordName(*built.item))});
    }
    return entries;
}

QString imageOf(const Json& record) { return resolveAssetUrl(qText(data::stringField(record, "imageUrl"))).toString(); }

} // namespace

ItemBodyValue itemBody(const Json& item, const data::SetData& data)
{
    const std::string_view name = data::recordName(item);
    QList<ItemEntryValue> recipe;
    if (const Json* components = data::listField(item, "recipe"))
        for (const Json& id : *components)
            if (const Json* component = id.is_string() ? data.itemById(id.get_ref<const std::string&>()) : nullptr)
                recipe.append(itemEntry(*component));
    const Json* stats = memberOf(item, "stats");
    return {
        .title = name.empty() ? qText(data::prettifyName(data::recordId(item))) : qText(name),
        .englishName = qText(data::secondNameOf(item)),
        .item = itemEntry(item),
        .recipe = recipe,
        .statList = statListValue(stats ? *stats : Json(), isTrue(item, "isRadiant")),
        .description = descriptionRichText(data::renderItemDescription(data::stringField(item, "description"), memberOf(item, "effects"))),
        .holders = championTiles(data::suggestHoldersForItem(item, data.champions()), data),
        .buildsInto = buildsIntoEntries(item, data),
    };
}

AugmentBodyValue augmentBody(const Json& augment, const data::SetData& data)
{
    const std::string_view tier = data::stringField(augment, "tier");
    const std::string_view rating = data::stringField(augment, "rating");
    ChipValue ratingChip;
    if (!rating.empty())
        ratingChip = chipValue(QStringLiteral("Tier ") + qText(rating), styles::augmentDetailRatingChip(rating).value_or(styles::plainDetailChip()));

    const data::RelatedEntities related = data::relatedForAugment(augment, data.champions(), data.traits(), data.items());
    QList<RelatedTraitValue> traits;
    for (const Json* trait : related.traits) {
        const std::string_view image = data::stringField(*trait, "imageUrl");
        const QString icon = image.empty() ? resolveAssetUrl(qText(data::assets::traitIconPath(data::recordName(*trait)))).toString()
                                           : resolveAssetUrl(qText(image)).toString();
        traits.append({.name = qText(data::recordName(*trait)), .iconUrl = icon, .description = traitDescription(*trait, false)});
    }
    return {
        .name = qText(data::recordName(augment)),
        .englishName = qText(data::secondNameOf(augment)),
        .imageUrl = imageOf(augment),
        .tierChip = chipValue(qText(data::capitalized(tier)), styles::augmentDetailTierChip(tier)),
        .ratingChip = ratingChip,
        .description = descriptionRichText(data::renderAugmentDescription(data::stringField(augment, "description"), memberOf(augment, "effects"))),
        .traits = traits,
        .champions = championTiles(related.champions, data),
        .items = itemEntries(related.items),
    };
}

TraitBodyValue traitBody(const Json& trait, const data::SetData& data)
{
    QList<ChipValue> breakpoints;
    if (const Json* stored = data::listField(trait, "breakpoints"))
        for (const Json& breakpoint : *stored) breakpoints.append(chipValue(numberText(breakpoint), styles::plainDetailChip()));
    const std::string type = data::capitalized(data::stringField(trait, "type"));
    return {
        .name = qText(data::recordName(trait)),
        .englishName = qText(data::secondNameOf(trait)),
        .imageUrl = QUrl(imageOf(trait)),
        .typeChip = type.empty() ? ChipValue{} : chipValue(qText(type), styles::plainDetailChip()),
        .description = traitDescription(trait),
        .breakpoints = breakpoints,
        .champions = championTiles(data::championsOfTrait(trait, data), data),
    };
}

} // namespace qorvid::palette::detail
