#pragma once

#include "data/json.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace qorvid::palette {

// One stat of an item as a StatList shows it: its icon and its formatted value.
struct StatChipValue {
    Q_GADGET
    QML_VALUE_TYPE(statChipValue)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(QUrl iconUrl MEMBER iconUrl)
public:
    QString key;
    QString label;
    QString text;
    QColor color;
    QUrl iconUrl;

    bool operator==(const StatChipValue&) const = default;
};

// What a StatList shows for an item's stats: its chips, or, when `empty`, the message in their place.
struct StatListValue {
    Q_GADGET
    QML_VALUE_TYPE(statListValue)
    Q_PROPERTY(bool empty MEMBER empty)
    Q_PROPERTY(QString emptyText MEMBER emptyText)
    Q_PROPERTY(QColor emptyColor MEMBER emptyColor)
    Q_PROPERTY(QList<qorvid::palette::StatChipValue> chips MEMBER chips)
public:
    bool empty = true;
    QString emptyText;
    QColor emptyColor;
    QList<StatChipValue> chips;

    bool operator==(const StatListValue&) const = default;
};

// The StatList of an ItemStats map (null for none), in the radiant look for a radiant item.
StatListValue statListValue(const data::Json& stats, bool isRadiant);

} // namespace qorvid::palette
