#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace qorvid::palette {

// The text layout the views ask of C++ while they lay out: rich text cut to the lines that fit.
class GameText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Rich text cut to the first `maxLines` whole lines a Text of this font and width shows, ending in
    // "…" when cut.
    Q_INVOKABLE QString richTextFirstLines(const QString& html, const QFont& font, qreal width, int maxLines) const;
};

} // namespace qorvid::palette
