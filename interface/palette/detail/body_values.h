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
    Q_PROPERTY(QString typeLabel MEMBER typeLabel)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QStringList breakpoints MEMBER breakpoints)
    Q_PROPERTY(QList<qorvid::palette::detail::ChampionTileValue> champions MEMBER champions)
public:
    QString name;
    QString englishName;  // beside the name where it differs
    QUrl imageUrl;
    QString typeLabel;  // "Class", "Origin"; empty for none
    QString description;
    QStringList breakpoints;
    QList<ChampionTileValue> champions;

    bool operator==(const TraitBodyValue&) const = default;
};

} // namespace qorvid::palette::detail
