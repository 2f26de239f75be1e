#include "palette/detail/detail_values.h"

#include "data/asset_paths.h"
#include "data/description_text.h"
#include "data/number_format.h"
#include "data/record.h"
#include "data/stat_presentation.h"
#include "palette/assets/asset_url.h"
#include "palette/presentation/record_members.h"
#include "palette/presentation/rich_text.h"
#include "palette/presentation/row_values.h"
#include "palette/presentation/stat_list_value.h"

namespace qorvid::palette::detail {

QColor costColor(double cost)
{
    const data::Rgb rgb = data::costRgb(cost);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QString numberText(const data::Json& value)
{
    if (value.is_number()) return qText(data::shortestDecimal(value.get<double>()));
    if (value.is_string()) return qText(value.get_ref<const std::string&>());
    if (value.is_null()) return {};
    return qText(value.dump());
}

QString breakpointsLine(const data::Json& trait)
{
    const data::Json* breakpoints = data::listField(trait, "breakpoints");
    if (!breakpoints || breakpoints->empty()) return {};
    QStringList parts;
    for (const data::Json& breakpoint : *breakpoints) parts.append(numberText(breakpoint));
    return QStringLiteral("Breakpoints: ") + parts.join(QStringLiteral(" / "));
}

const data::Json* member(const data::Json& record, std::string_view key) { return memberOf(record, key); }

ChipValue chipValue(const QString& label, const styles::PillStyle& style)
{
    return {.label = label, .fill = qColor(style.fill), .text = qColor(style.text), .border = qColor(style.border)};
}

ItemEntryValue itemEntry(const data::Json& item)
{
    const data::Json* stats = memberOf(item, "stats");
    const bool radiant = isTrue(item, "isRadiant");
    return {
        .id = qText(data::recordId(item)),
        .name = qText(data::recordName(item)),
        .imageUrl = qText(data::stringField(item, "imageUrl")),
        .isRadiant = radiant,
        .statList = statListValue(stats ? *stats : data::Json(), radiant),
        .description = descriptionRichText(data::renderItemDescription(data::stringField(item, "description"), nullptr)),
    };
}

QList<ItemEntryValue> itemEntries(const data::RecordList& items)
{
    QList<ItemEntryValue> entries;
    for (const data::Json* item : items) entries.append(itemEntry(*item));
    return entries;
}

ChampionTileValue championTile(const data::Json& champion, const data::SetData& data)
{
    const double cost = data::numberField(champion, "cost").value_or(0);
    const data::Json* keys = data::listField(champion, "traits");
    const std::string traits = keys ? data::traitDisplayNames(*keys, data.traits()) : std::string();
    return {
        .championId = qText(data::recordId(champion)),
        .name = qText(data::recordName(champion)),
        .imageUrl = resolveAssetUrl(qText(data::stringField(champion, "imageUrl"))),
        .border = costColor(cost),
        .line = numberText(cost) + QStringLiteral(" Cost • ") + qText(traits),
    };
}

QList<ChampionTileValue> championTiles(const data::RecordList& champions, const data::SetData& data)
{
    QList<ChampionTileValue> tiles;
    for (const data::Json* champion : champions) tiles.append(championTile(*champion, data));
    return tiles;
}

QStringList traitIconCandidates(const data::Json& trait, std::string_view fallbackKey)
{
    QStringList urls{resolveAssetUrl(qText(data::assets::traitNameIconPath(data::recordName(trait)))).toString()};
    const std::string_view image = data::stringField(trait, "imageUrl");
    urls.append(resolveAssetUrl(qText(image.empty() ? data::assets::traitIconPath(fallbackKey) : std::string(image))).toString());
    return urls;
}

QString traitDescription(const data::Json& trait, bool withEffects)
{
    return qText(data::renderTraitDescription(data::stringField(trait, "description"), withEffects ? memberOf(trait, "effects") : nullptr));
}

} // namespace qorvid::palette::detail
