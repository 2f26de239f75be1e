#pragma once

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

// The trait body: the trait's icon, name and type, its description with its effects, its breakpoints and
// the champions that carry it, cheapest first.
struct TraitBodyValue {
    Q_GADGET
    QML_VALUE_TYPE(traitBodyValue)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QUrl imageUrl MEMBER imageUrl)
    Q_PROPERTY(QString typeLabel MEMBER typeLabel)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QStringList breakpoints MEMBER breakpoints)
    Q_PROPERTY(QList<qorvid::palette::detail::ChampionTileValue> champions MEMBER champions)
public:
    QString name;
    QUrl imageUrl;
    QString typeLabel;  // "Class", "Origin"; empty for none
    QString description;
    QStringList breakpoints;
    QList<ChampionTileValue> champions;

    bool operator==(const TraitBodyValue&) const = default;
};

} // namespace qorvid::palette::detail
