#pragma once

#include "palette/presentation/stat_list_value.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The detail bodies as the typed values their views bind to. Equal values compare equal, so a binding
// that receives the same body again changes nothing.
namespace qorvid::palette::detail {

// A chip of a body: its label on a fill, with a border when the border is not transparent.
struct ChipValue {
    Q_GADGET
    QML_VALUE_TYPE(chipValue)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QColor fill MEMBER fill)
    Q_PROPERTY(QColor text MEMBER text)
    Q_PROPERTY(QColor border MEMBER border)
public:
    QString label;  // empty for no chip
    QColor fill;
    QColor text;
    QColor border;

    bool operator==(const ChipValue&) const = default;
};

// A champion tile: the champion's picture framed in its cost color, its name, and the line its card
// shows (the cost and its traits: "2 Cost • Arcanist, Invoker").
struct ChampionTileValue {
    Q_GADGET
    QML_VALUE_TYPE(championTileValue)
    Q_PROPERTY(QString championId MEMBER championId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QUrl imageUrl MEMBER imageUrl)
    Q_PROPERTY(QColor border MEMBER border)
    Q_PROPERTY(QString line MEMBER line)
public:
    QString championId;
    QString name;
    QUrl imageUrl;      // resolved; empty for none
    QColor border;
    QString line;

    bool operator==(const ChampionTileValue&) const = default;
};

// An item as an ItemIcon and its card show it: its picture (an asset path), name and border treatment,
// its stats and its description rendered without effects.
struct ItemEntryValue {
    Q_GADGET
    QML_VALUE_TYPE(itemEntryValue)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(bool isRadiant MEMBER isRadiant)
    Q_PROPERTY(qorvid::palette::StatListValue statList MEMBER statList)
    Q_PROPERTY(QString description MEMBER description)
public:
    QString id;
    QString name;
    QString imageUrl;
    bool isRadiant = false;
    StatListValue statList;
    QString description;

    bool operator==(const ItemEntryValue&) const = default;
};

// What a component makes with another component: "+ partner = item".
struct BuildsIntoValue {
    Q_GADGET
    QML_VALUE_TYPE(buildsIntoValue)
    Q_PROPERTY(qorvid::palette::detail::ItemEntryValue partner MEMBER partner)
    Q_PROPERTY(qorvid::palette::detail::ItemEntryValue item MEMBER item)
    Q_PROPERTY(QString itemName MEMBER itemName)
public:
    ItemEntryValue partner;
    ItemEntryValue item;
    QString itemName;

    bool operator==(const BuildsIntoValue&) const = default;
};

// The item body: the item's title (its name, or its id made readable), its recipe's components, its stats
// and description with effects, the champions that hold it best, and, for a component, what it builds into
// with each other component (empty for a finished item).
struct ItemBodyValue {
    Q_GADGET
    QML_VALUE_TYPE(itemBodyValue)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString englishName MEMBER englishName)
    Q_PROPERTY(qorvid::palette::detail::ItemEntryValue item MEMBER item)
    Q_PROPERTY(QList<qorvid::palette::detail::ItemEntryValue> recipe MEMBER recipe)
    Q_PROPERTY(qorvid::palette::StatListValue statList MEMBER statList)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QList<qorvid::palette::detail::ChampionTileValue> holders MEMBER holders)
    Q_PROPERTY(QList<qorvid::palette::detail::BuildsIntoValue> buildsInto MEMBER buildsInto)
public:
    QString title;
    QString englishName;  // beside the title where it differs
    ItemEntryValue item;
    QList<ItemEntryValue> recipe;
    StatListValue statList;
    QString description;
    QList<ChampionTileValue> holders;
    QList<BuildsIntoValue> buildsInto;

    bool operator==(const ItemBodyValue&) const = default;
};

// The trait body: the trait's icon, name and type, its description with its effects, its breakpoints and
// the champions that carry it, cheapest first.
struct TraitBodyValue {
    Q_GADGET
    QML_VALUE_TYPE(traitBodyValue)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString englishName MEMBER englishName)
    Q_PROPERTY(QUrl imageUrl MEMBER imageUrl)
    Q_PROPERTY(qorvid::palette::detail::ChipValue typeChip MEMBER typeChip)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QList<qorvid::palette::detail::ChipValue> breakpoints MEMBER breakpoints)
    Q_PROPERTY(QList<qorvid::palette::detail::ChampionTileValue> champions MEMBER champions)
public:
    QString name;
    QString englishName;  // beside the name where it differs
    QUrl imageUrl;
    ChipValue typeChip;  // "Class", "Origin"; an empty label for none
    QString description;
    QList<ChipValue> breakpoints;
    QList<ChampionTileValue> champions;

    bool operator==(const TraitBodyValue&) const = default;
};

// A trait of a champion as its chip and card show it; a key that names no trait has no card.
struct TraitChipValue {
    Q_GADGET
    QML_VALUE_TYPE(traitChipValue)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QStringList iconUrls MEMBER iconUrls)
    Q_PROPERTY(bool hasTooltip MEMBER hasTooltip)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString breakpoints MEMBER breakpoints)
public:
    QString name;
    QStringList iconUrls;  // tried in order until one loads
    bool hasTooltip = false;
    QString description;
    QString breakpoints;   // "Breakpoints: 2 / 4 / 6", or empty

    bool operator==(const TraitChipValue&) const = default;
};

// A line of the champion's stats panel: its icon, its name for the tooltip, and its value.
struct StatLineValue {
    Q_GADGET
    QML_VALUE_TYPE(statLineValue)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QUrl iconUrl MEMBER iconUrl)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString tooltip MEMBER tooltip)
    Q_PROPERTY(QString value MEMBER value)
public:
    QString key;
    QUrl iconUrl;
    QString label;
    QString tooltip;
    QString value;

    bool operator==(const StatLineValue&) const = default;
};

// The champion body: the splash card, the ability panel, the stats panel (two columns) and the
// recommended items.
struct ChampionBodyValue {
    Q_GADGET
    QML_VALUE_TYPE(championBodyValue)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString englishName MEMBER englishName)
    Q_PROPERTY(bool unlockable MEMBER unlockable)
    Q_PROPERTY(QStringList splashUrls MEMBER splashUrls)
    Q_PROPERTY(QColor costColor MEMBER costColor)
    Q_PROPERTY(QString cost MEMBER cost)
    Q_PROPERTY(QString typeRole MEMBER typeRole)
    Q_PROPERTY(QList<qorvid::palette::detail::TraitChipValue> traitChips MEMBER traitChips)
    Q_PROPERTY(QString abilityName MEMBER abilityName)
    Q_PROPERTY(QString manaText MEMBER manaText)
    Q_PROPERTY(double manaFraction MEMBER manaFraction)
    Q_PROPERTY(QString abilityText MEMBER abilityText)
    Q_PROPERTY(QStringList unlockConditions MEMBER unlockConditions)
    Q_PROPERTY(QList<qorvid::palette::detail::StatLineValue> leftStats MEMBER leftStats)
    Q_PROPERTY(QList<qorvid::palette::detail::StatLineValue> rightStats MEMBER rightStats)
    Q_PROPERTY(QList<qorvid::palette::detail::ItemEntryValue> items MEMBER items)
public:
    QString name;
    QString englishName;  // beside the name where it differs
    bool unlockable = false;
    QStringList splashUrls;  // tried in order until one loads
    QColor costColor;
    QString cost;
    QString typeRole;        // "Marksman Carry"; empty for none
    QList<TraitChipValue> traitChips;
    QString abilityName;
    QString manaText;        // "30 / 60"
    double manaFraction = 0;
    QString abilityText;     // rich text
    QStringList unlockConditions;  // empty unless unlockable
    QList<StatLineValue> leftStats;
    QList<StatLineValue> rightStats;
    QList<ItemEntryValue> items;

    bool operator==(const ChampionBodyValue&) const = default;
};

// A trait an augment recommends: its icon, name and the card's description.
struct RelatedTraitValue {
    Q_GADGET
    QML_VALUE_TYPE(relatedTraitValue)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString iconUrl MEMBER iconUrl)
    Q_PROPERTY(QString description MEMBER description)
public:
    QString name;
    QString iconUrl;
    QString description;

    bool operator==(const RelatedTraitValue&) const = default;
};

// The augment body: picture, name, tier and rating chips (an empty label for none), the description
// with its effects, and the traits, champions and items it recommends.
struct AugmentBodyValue {
    Q_GADGET
    QML_VALUE_TYPE(augmentBodyValue)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString englishName MEMBER englishName)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(qorvid::palette::detail::ChipValue tierChip MEMBER tierChip)
    Q_PROPERTY(qorvid::palette::detail::ChipValue ratingChip MEMBER ratingChip)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QList<qorvid::palette::detail::RelatedTraitValue> traits MEMBER traits)
    Q_PROPERTY(QList<qorvid::palette::detail::ChampionTileValue> champions MEMBER champions)
    Q_PROPERTY(QList<qorvid::palette::detail::ItemEntryValue> items MEMBER items)
public:
    QString name;
    QString englishName;  // beside the name where it differs
    QString imageUrl;
    ChipValue tierChip;
    ChipValue ratingChip;
    QString description;  // rich text
    QList<RelatedTraitValue> traits;
    QList<ChampionTileValue> champions;
    QList<ItemEntryValue> items;

    bool operator==(const AugmentBodyValue&) const = default;
};

// A unit of a comp's team, as its portrait takes it.
struct CompUnitValue {
    Q_GADGET
    QML_VALUE_TYPE(compUnitValue)
    Q_PROPERTY(QString championId MEMBER championId)
    Q_PROPERTY(QString championName MEMBER championName)
    Q_PROPERTY(int stars MEMBER stars)
    Q_PROPERTY(double cost MEMBER cost)
    Q_PROPERTY(QStringList items MEMBER items)
public:
    QString championId;
    QString championName;
    int stars = 1;
    double cost = 1;
    QStringList items;  // item ids

    bool operator==(const CompUnitValue&) const = default;
};

// A trait the comp's team activates: its chip (colored by its level) and its card.
struct ActiveTraitValue {
    Q_GADGET
    QML_VALUE_TYPE(activeTraitValue)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(int level MEMBER level)
    Q_PROPERTY(QStringList iconUrls MEMBER iconUrls)
    Q_PROPERTY(QColor fill MEMBER fill)
    Q_PROPERTY(QColor border MEMBER border)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString breakpoints MEMBER breakpoints)
public:
    QString name;
    int count = 0;
    int level = 0;
    QStringList iconUrls;
    QColor fill;
    QColor border;
    QString description;
    QString breakpoints;

    bool operator==(const ActiveTraitValue&) const = default;
};

// The comp body: name and tier chip, the team decoded from its code, the traits it activates, and, for a
// comp without a link (showNotes), its carries and core units as pills and its positioning.
struct CompBodyValue {
    Q_GADGET
    QML_VALUE_TYPE(compBodyValue)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool custom MEMBER custom)
    Q_PROPERTY(qorvid::palette::detail::ChipValue tierChip MEMBER tierChip)
    Q_PROPERTY(QString teamCode MEMBER teamCode)
    Q_PROPERTY(QList<qorvid::palette::detail::CompUnitValue> units MEMBER units)
    Q_PROPERTY(QList<qorvid::palette::detail::ActiveTraitValue> traits MEMBER traits)
    Q_PROPERTY(bool showNotes MEMBER showNotes)
    Q_PROPERTY(QList<qorvid::palette::detail::ChipValue> carries MEMBER carries)
    Q_PROPERTY(QList<qorvid::palette::detail::ChipValue> core MEMBER core)
    Q_PROPERTY(QString positioning MEMBER positioning)
public:
    QString name;
    bool custom = false;
    ChipValue tierChip;
    QString teamCode;
    QList<CompUnitValue> units;
    QList<ActiveTraitValue> traits;
    bool showNotes = false;
    QList<ChipValue> carries;
    QList<ChipValue> core;
    QString positioning;

    bool operator==(const CompBodyValue&) const = default;
};

// A column of a game-info table: its heading and how its cells are set.
struct TableColumnValue {
    Q_GADGET
    QML_VALUE_TYPE(tableColumnValue)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString align MEMBER align)
    Q_PROPERTY(QColor headingColor MEMBER headingColor)
    Q_PROPERTY(int cellSize MEMBER cellSize)
    Q_PROPERTY(bool mono MEMBER mono)
public:
    QString title;
    QString align;  // "left", "center" or "right"
    QColor headingColor;
    int cellSize = 14;
    bool mono = false;

    bool operator==(const TableColumnValue&) const = default;
};

// A cell of a game-info table, in its column's color or one of its own.
struct TableCellValue {
    Q_GADGET
    QML_VALUE_TYPE(tableCellValue)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QColor color MEMBER color)
public:
    QString text;
    QColor color;

    bool operator==(const TableCellValue&) const = default;
};

struct TableRowValue {
    Q_GADGET
    QML_VALUE_TYPE(tableRowValue)
    Q_PROPERTY(QList<qorvid::palette::detail::TableCellValue> cells MEMBER cells)
public:
    QList<TableCellValue> cells;

    bool operator==(const TableRowValue&) const = default;
};

// An item of a loot box with its odds ("40%").
struct LootItemValue {
    Q_GADGET
    QML_VALUE_TYPE(lootItemValue)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString odds MEMBER odds)
public:
    QString name;
    QString odds;

    bool operator==(const LootItemValue&) const = default;
};

// A loot box: its name, its worth ("~10 gold", "3 💎") and its items.
struct LootTableValue {
    Q_GADGET
    QML_VALUE_TYPE(lootTableValue)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString gold MEMBER gold)
    Q_PROPERTY(QString sunshards MEMBER sunshards)
    Q_PROPERTY(QList<qorvid::palette::detail::LootItemValue> items MEMBER items)
public:
    QString name;
    QString gold;
    QString sunshards;
    QList<LootItemValue> items;

    bool operator==(const LootTableValue&) const = default;
};

// The game-info body: the entry's name and description, then by its layout ("table", "loot" or "plain")
// its table (with the duplicator tip after the pool's) or its loot boxes.
struct GameInfoBodyValue {
    Q_GADGET
    QML_VALUE_TYPE(gameInfoBodyValue)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString layout MEMBER layout)
    Q_PROPERTY(QList<qorvid::palette::detail::TableColumnValue> columns MEMBER columns)
    Q_PROPERTY(QList<qorvid::palette::detail::TableRowValue> rows MEMBER rows)
    Q_PROPERTY(bool tip MEMBER tip)
    Q_PROPERTY(QList<qorvid::palette::detail::LootTableValue> lootTables MEMBER lootTables)
public:
    QString name;
    QString description;
    QString layout = QStringLiteral("plain");
    QList<TableColumnValue> columns;
    QList<TableRowValue> rows;
    bool tip = false;
    QList<LootTableValue> lootTables;

    bool operator==(const GameInfoBodyValue&) const = default;
};

} // namespace qorvid::palette::detail
