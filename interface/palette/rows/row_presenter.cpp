#include "palette/rows/row_presenter.h"

#include "data/description_text.h"
#include "data/english_name.h"
#include "data/number_format.h"
#include "data/prettify_name.h"
#include "data/record.h"
#include "data/stat_presentation.h"
#include "data/team_code.h"
#include "data/trait_type.h"
#include "palette/presentation/record_members.h"
#include "state/onboarding_tasks.h"

#include <cstdio>

namespace qorvid::palette {

using data::Json;
using data::recordId;
using data::recordName;
using data::stringField;

namespace {

constexpr std::size_t maxFallbackUnits = 9;

std::string_view pillTextOf(RowKind kind)
{
    switch (kind) {
    case RowKind::Champion: return "Champion";
    case RowKind::Item: return "Item";
    case RowKind::Augment: return "Augment";
    case RowKind::Trait: return "Trait";
    case RowKind::Comp: return "Comp";
    case RowKind::GameInfo: return "Game Info";
    case RowKind::Resource: return {};
    }
    return {};
}

std::string hexColor(data::Rgb rgb)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
    return text;
}

std::vector<std::string> stringsOf(const Json* list)
{
    std::vector<std::string> out;
    if (!list) return out;
    for (const Json& entry : *list)
        if (entry.is_string()) out.push_back(entry.get<std::string>());
    return out;
}

// Display pieces as plain text: line breaks as newlines, styled spans as their text.
std::string plainText(const data::DisplayPieces& pieces)
{
    std::string out;
    for (const data::DisplayPiece& piece : pieces) out += piece.type == data::PieceType::LineBreak ? "\n" : piece.text;
    return out;
}

std::string breakpointsLine(const Json& trait)
{
    std::string line;
    int count = 0;
    if (const Json* breakpoints = data::listField(trait, "breakpoints")) {
        for (const Json& breakpoint : *breakpoints) {
            if (!breakpoint.is_number()) continue;
            if (count++ > 0) line += " / ";
            line += data::shortestDecimal(breakpoint.get<double>());
        }
    }
    if (count == 0) return line;
    return line + (count == 1 ? " breakpoint" : " breakpoints");
}

void presentChampion(RowPresentation& row, const Json& champion, const data::SetData* data)
{
    row.imagePath = std::string(stringField(champion, "imageUrl"));
    row.unlockable = isTrue(champion, "unlockable");
    row.costColor = hexColor(data::costRgb(data::numberField(champion, "cost").value_or(0)));
    for (const std::string& key : stringsOf(data::listField(champion, "traits")))
        row.traitNames.push_back(data ? data->traitDisplayName(key) : data::capitalized(key));
    if (row.unlockable) row.unlockConditions = stringsOf(data::listField(champion, "unlockConditions"));
    row.slidesOnHover = true;
}

void presentAugment(RowPresentation& row, const Json& augment)
{
    row.imagePath = std::string(stringField(augment, "imageUrl"));
    const std::string_view tier = stringField(augment, "tier");
    row.tierStyle = styles::augmentTierStyle(tier);
    row.tierText = data::capitalized(tier);
    const std::string_view rating = stringField(augment, "rating");
    if (auto style = styles::ratingBadgeStyle(rating)) {
        row.ratingStyle = style;
        row.ratingText = std::string(rating);
    }
    row.subtitle = plainText(data::renderAugmentDescription(stringField(augment, "description"), memberOf(augment, "effects")));
    row.slidesOnHover = true;
}

void presentTrait(RowPresentation& row, const Json& trait)
{
    row.imagePath = std::string(stringField(trait, "imageUrl"));
    row.typeLabel = std::string(data::traitTypeLabel(stringField(trait, "type")));
    row.subtitle = breakpointsLine(trait);
    row.accessibleLabel = row.title + " trait information";
    row.slidesOnHover = true;
}

void presentComp(RowPresentation& row, const Json& comp, const data::SetData* data)
{
    const std::string_view tier = stringField(comp, "tier");
    if (auto gradient = styles::compTierGradient(tier)) {
        row.compTier = gradient;
        row.compTierText = std::string(tier);
    }
    row.units = compUnits(comp, data);
}

void presentResource(RowPresentation& row, const Json& resource)
{
    const std::string_view category = stringField(resource, "category");
    const styles::CategoryStyle style = styles::resourceCategoryStyle(category);
    row.pillText = std::string(category);
    row.pillStyle = style.pill;
    row.iconKey = std::string(stringField(resource, "icon"));
    row.iconColor = style.icon;
    row.subtitle = std::string(stringField(resource, "description"));
}

// The item ids of the first position of the comp that places this champion.
std::vector<std::string> positionItems(const Json& comp, std::string_view championId)
{
    if (const Json* positions = data::listField(comp, "positions"))
        for (const Json& position : *positions)
            if (stringField(position, "championId") == championId) return stringsOf(data::listField(position, "items"));
    return {};
}

const Json* championNamed(const data::SetData& data, std::string_view name)
{
    for (const data::RecordView& champion : data.champions())
        if (recordName(*champion.record) == name) return champion.record;
    return nullptr;
}

} // namespace

bool isFavorite(const state::Records* favorites, std::string_view id)
{
    if (!favorites) return false;
    for (const state::RecordPtr& entry : *favorites)
        if (entry && recordId(*entry) == id) return true;
    return false;
}

std::vector<PortraitUnit> compUnits(const Json& comp, const data::SetData* data)
{
    std::vector<PortraitUnit> units;
    if (!data) return units;
    const auto costOf = [&](std::string_view championId) {
        const Json* champion = data->championById(championId);
        return champion ? data::numberField(*champion, "cost").value_or(1) : 1.0;
    };
    if (const std::string_view code = stringField(comp, "teamCode"); !code.empty()) {
        for (const data::DecodedUnit& unit : data::decodeTeamCode(code, data->champions()).units)
            units.push_back({unit.championId, unit.championName, costOf(unit.championId), unit.stars,
                positionItems(comp, unit.championId)});
        if (!units.empty()) return units;
    }
    std::vector<std::string> names = stringsOf(data::listField(comp, "carries"));
    for (std::string& name : stringsOf(data::listField(comp, "core"))) names.push_back(std::move(name));
    if (names.size() > maxFallbackUnits) names.resize(maxFallbackUnits);
    for (const std::string& name : names) {
        const Json* champion = championNamed(*data, name);
        if (!champion) continue;
        const std::string id(recordId(*champion));
        units.push_back({id, std::string(recordName(*champion)), costOf(id), 1, positionItems(comp, id)});
    }
    return units;
}

RowPresentation presentRow(RowKind kind, const Json& record, const data::SetData* data, const state::Records* favorites)
{
    RowPresentation row;
    row.kind = kind;
    row.id = std::string(recordId(record));
    row.name = std::string(recordName(record));
    row.title = row.name;
    row.englishName = data::secondNameOf(record);
    row.pillText = std::string(pillTextOf(kind));
    row.pillStyle = styles::kindPill();
    row.link = links::rowButtonLink(kind, record);
    row.hasFavoriteButton = kind != RowKind::GameInfo && kind != RowKind::Resource;
    row.favorite = row.hasFavoriteButton && isFavorite(favorites, row.id);
    switch (kind) {
    case RowKind::Champion:
        presentChampion(row, record, data);
        break;
    case RowKind::Item:
        if (row.title.empty()) row.title = data::prettifyName(row.id);
        row.imagePath = std::string(stringField(record, "imageUrl"));
        row.isRadiant = isTrue(record, "isRadiant");
        row.slidesOnHover = true;
        break;
    case RowKind::Augment:
        presentAugment(row, record);
        break;
    case RowKind::Trait:
        presentTrait(row, record);
        break;
    case RowKind::Comp:
        presentComp(row, record, data);
        break;
    case RowKind::GameInfo:
        row.subtitle = std::string(stringField(record, "description"));
        break;
    case RowKind::Resource:
        presentResource(row, record);
        break;
    }
    return row;
}

state::RecordPtr rowEntry(RowKind kind, const Json& record, long long timestamp)
{
    if (kind == RowKind::Resource) return nullptr;
    return state::recentSearch(std::string(recordId(record)), std::string(rowKindName(kind)),
        std::string(recordName(record)), timestamp);
}

RowChoice rowChoice(RowKind kind, const Json& record, long long timestamp)
{
    RowChoice choice;
    if (kind == RowKind::Resource) {
        if (const std::string_view url = stringField(record, "url"); !url.empty())
            choice.opens = links::OutsideLink{std::string(url)};
        return choice;
    }
    choice.selectsRecord = true;
    choice.recentEntry = rowEntry(kind, record, timestamp);
    if (kind == RowKind::Champion || kind == RowKind::Item) choice.completesTask = std::string(state::task::searchAny);
    return choice;
}

} // namespace qorvid::palette
