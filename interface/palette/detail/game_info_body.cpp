#include "palette/detail/game_info_body.h"

#include "data/record.h"
#include "palette/detail/detail_styles.h"
#include "palette/detail/detail_values.h"
#include "palette/presentation/row_values.h"
#include "state/answers/answer_text.h"
#include "state/answers/recipes.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace qorvid::palette::detail {

namespace {

using data::Json;

// A key that is a non-negative whole number, and its value.
std::optional<long long> wholeNumberKey(const std::string& key)
{
    long long value = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (key.empty() || error != std::errc() || end != key.data() + key.size() || value < 0) return std::nullopt;
    return value;
}

// An object's keys: whole numbers first in ascending order, then the others in stored order.
std::vector<std::string> orderedKeys(const Json& object)
{
    std::vector<std::string> numbered, others;
    for (const auto& [key, value] : object.items()) (wholeNumberKey(key) ? numbered : others).push_back(key);
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](const std::string& a, const std::string& b) { return *wholeNumberKey(a) < *wholeNumberKey(b); });
    numbered.insert(numbered.end(), others.begin(), others.end());
    return numbered;
}

// A value as one table cell: numbers and texts as they read, lists joined by ", ", objects as
// "key: value" pairs.
QString cellText(const Json& value)
{
    if (value.is_array()) {
        QStringList parts;
        for (const Json& entry : value) parts.append(cellText(entry));
        return parts.join(QStringLiteral(", "));
    }
    if (value.is_object()) {
        QStringList parts;
        for (const std::string& key : orderedKeys(value)) parts.append(qText(key) + QStringLiteral(": ") + cellText(value[key]));
        return parts.join(QStringLiteral(", "));
    }
    return numberText(value);
}

QString percent(const Json* object, std::string_view key)
{
    const Json* value = object && object->is_object() ? member(*object, key) : nullptr;
    return (value ? cellText(*value) : QString()) + QStringLiteral("%");
}

struct Column {
    QString title;
    const char* align = "left";
    QColor headingColor = qColor(styles::tableHeading);
    QColor cellColor = qColor(styles::tableCell);
    int cellSize = 14;
    bool mono = false;
};
TableColumnValue columnValue(const Column& column)
{
    return {.title = column.title, .align = QString::fromLatin1(column.align), .headingColor = column.headingColor,
            .cellSize = column.cellSize, .mono = column.mono};
}
// A cell in its column's color (filled in once the table is whole), or in a color of its own.
TableCellValue cell(const QString& text, const QColor& color = QColor())
{
    return {.text = text, .color = color};
}
using Cells = QList<TableCellValue>;

struct Table {
    std::vector<Column> columns;
    QList<TableRowValue> rows;
};

Table poolTable(const Json& values)
{
    Table table{{{QStringLiteral("Cost")}, {QStringLiteral("Pool Size"), "right", qColor(styles::tableHeading), qColor(styles::tableCell), 14, true}}, {}};
    for (const std::string& key : orderedKeys(values)) {
        const double cost = static_cast<double>(wholeNumberKey(key).value_or(0));
        table.rows.append({Cells{cell(qText(key) + QStringLiteral("-Cost"), costColor(cost)), cell(cellText(values[key]))}});
    }
    return table;
}

Table shopOddsTable(const Json& values)
{
    Table table{{{QStringLiteral("Level")}}, {}};
    for (int cost = 1; cost <= 5; ++cost)
        table.columns.push_back({QString::number(cost) + QStringLiteral("-Cost"), "center", costColor(cost), qColor(styles::tableCell), 14, true});
    for (const Json& entry : values) {
        Cells row{cell(QStringLiteral("Lvl ") + (entry.is_object() && member(entry, "level") ? cellText(entry["level"]) : QString()))};
        const Json* odds = entry.is_object() ? member(entry, "odds") : nullptr;
        for (int cost = 1; cost <= 5; ++cost) row.append(cell(percent(odds, std::to_string(cost))));
        table.rows.append({row});
    }
    return table;
}

Table augmentOddsTable(const Json& values)
{
    const auto tierColumn = [](const char* title, styles::Color heading) {
        return Column{QString::fromLatin1(title), "center", qColor(heading), qColor(styles::tableCell), 14, true};
    };
    Table table{{{QStringLiteral("Stage")}, tierColumn("Silver", styles::silverOddsHeading), tierColumn("Gold", styles::goldOddsHeading),
                 tierColumn("Prismatic", styles::prismaticOddsHeading)},
                {}};
    for (const std::string& key : orderedKeys(values)) {
        QString stage = qText(key);
        if (const qsizetype at = stage.indexOf(QStringLiteral("stage-")); at >= 0) stage.replace(at, 6, QStringLiteral("Stage "));
        const Json& entry = values[key];
        table.rows.append({Cells{cell(stage), cell(percent(&entry, "silver")), cell(percent(&entry, "gold")),
                                       cell(percent(&entry, "prismatic"))}});
    }
    return table;
}

Table portalsTable(const Json& values)
{
    Table table{{{QStringLiteral("Portal")},
                 {QStringLiteral("Character")},
                 {QStringLiteral("Odds"), "center", qColor(styles::portalOdds), qColor(styles::portalOdds), 14, true},
                 {QStringLiteral("Effect"), "left", qColor(styles::tableHeading), qColor(styles::tableCellMuted), 12, false}},
                {}};
    for (const Json& entry : values) {
        if (!entry.is_object()) continue;
        table.rows.append({Cells{cell(qText(data::stringField(entry, "name"))), cell(qText(data::stringField(entry, "character"))),
                                       cell(percent(&entry, "odds")), cell(qText(data::stringField(entry, "description")))}});
    }
    return table;
}

// Whether an economy entry lists levels: its id speaks of xp or levels and every key is a level number.
bool listsLevels(const Json& entry, const Json& values)
{
    const std::string_view id = data::recordId(entry);
    if (id.find("xp") == std::string_view::npos && id.find("level") == std::string_view::npos) return false;
    return std::all_of(values.items().begin(), values.items().end(), [](const auto& item) { return wholeNumberKey(item.key()).has_value(); });
}

Table economyTable(const Json& entry, const Json& values)
{
    const bool levels = listsLevels(entry, values);
    Table table{{{levels ? QStringLiteral("Level") : QStringLiteral("Tier")},
                 {levels ? QStringLiteral("XP Required") : QStringLiteral("Value"), "right", qColor(styles::tableHeading), qColor(styles::tableCell), 14, true}},
                {}};
    for (const std::string& key : orderedKeys(values))
        table.rows.append({Cells{cell(levels ? QStringLiteral("Level ") + qText(key) : qText(key)), cell(cellText(values[key]))}});
    return table;
}

// Every pair of components and the item it makes, component by component in the set's order.
Table recipesTable(const data::SetData& set)
{
    const state::answers::Recipes recipes(set);
    const auto& components = recipes.components();
    Table table{{{QStringLiteral("Component")}, {QStringLiteral("With")}, {QStringLiteral("Makes"), "left", qColor(styles::tableHeading), qColor(styles::tableCell), 14, false}}, {}};
    for (std::size_t first = 0; first < components.size(); ++first)
        for (std::size_t second = first; second < components.size(); ++second) {
            const Json* item = recipes.itemOf(static_cast<int>(first), static_cast<int>(second));
            if (!item) continue;
            table.rows.append({Cells{cell(qText(state::answers::nameOf(*components[first]))),
                                                    cell(qText(state::answers::nameOf(*components[second]))),
                                                    cell(qText(state::answers::nameOf(*item)))}});
        }
    return table;
}

QList<LootTableValue> lootTables(const Json& values)
{
    QList<LootTableValue> boxes;
    const Json* tables = values.is_object() ? data::listField(values, "tables") : nullptr;
    if (!tables) return boxes;
    for (const Json& table : *tables) {
        if (!table.is_object()) continue;
        QList<LootItemValue> items;
        if (const Json* entries = data::listField(table, "items"))
            for (const Json& item : *entries)
                if (item.is_object()) items.append({.name = qText(data::stringField(item, "name")), .odds = percent(&item, "odds")});
        const Json* gold = member(table, "goldValue");
        const Json* shards = member(table, "sunshards");
        boxes.append({.name = qText(data::stringField(table, "name")),
                      .gold = QStringLiteral("~") + (gold ? cellText(*gold) : QString()) + QStringLiteral(" gold"),
                      .sunshards = (shards ? cellText(*shards) : QString()) + QStringLiteral(" 💎"),
                      .items = items});
    }
    return boxes;
}

} // namespace

GameInfoBodyValue gameInfoBody(const Json& entry, const data::SetData* set)
{
    GameInfoBodyValue body;
    body.name = qText(data::recordName(entry));
    body.description = qText(data::stringField(entry, "description"));
    const std::string_view category = data::stringField(entry, "category");
    const Json* values = member(entry, "data");
    std::optional<Table> table;
    if (values && category == "pool" && values->is_object()) table = poolTable(*values);
    else if (values && category == "odds" && values->is_array()) table = shopOddsTable(*values);
    else if (values && category == "odds" && values->is_object()) table = augmentOddsTable(*values);
    else if (values && category == "portals" && values->is_array()) table = portalsTable(*values);
    else if (values && category == "economy" && values->is_object()) table = economyTable(entry, *values);
    else if (set && category == "recipes") table = recipesTable(*set);
    else if (values && category == "loot" && values->is_object()) {
        body.layout = QStringLiteral("loot");
        body.lootTables = lootTables(*values);
    }
    if (table) {
        for (const Column& column : table->columns) body.columns.append(columnValue(column));
        for (TableRowValue& row : table->rows)
            for (qsizetype i = 0; i < row.cells.size() && i < static_cast<qsizetype>(table->columns.size()); ++i)
                if (!row.cells[i].color.isValid()) row.cells[i].color = table->columns[static_cast<std::size_t>(i)].cellColor;
        body.layout = QStringLiteral("table");
        body.rows = table->rows;
        body.tip = category == "pool";
    }
    return body;
}

} // namespace qorvid::palette::detail
