#pragma once

#include <QFont>
#include <QJSValue>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace qorvid::palette {

// The text renderers of the data layer for the views: ability text and stat chips, ready to lay out.
// Maps and lists are JavaScript values (key order is kept) or JSON text; undefined or null stands for
// "none".
class GameText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // An ability text with its AbilityVariables as rich text (colored amounts, inline stat icons).
    Q_INVOKABLE QString abilityRichText(const QString& text, const QJSValue& variables) const;
    // Rich text cut to the first `maxLines` whole lines a Text of this font and width shows, ending in
    // "…" when cut.
    Q_INVOKABLE QString richTextFirstLines(const QString& html, const QFont& font, qreal width, int maxLines) const;

    // What a StatList shows for an ItemStats map: {empty, emptyText, emptyColor, chips: [{key, label,
    // text, color, iconUrl}]}. `empty` means the message shows instead of chips.
    Q_INVOKABLE QVariantMap statList(const QJSValue& stats, bool isRadiant) const;
};

} // namespace qorvid::palette
