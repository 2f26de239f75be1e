#pragma once

#include <QQmlPropertyMap>
#include <QtQml/qqmlregistration.h>

namespace qorvid::palette {

// The program's named colors (data/named_colors.h) for the views: `NamedColors.slate900`, `NamedColors.blue500`.
// Filled once and frozen; the views name every color through Theme, which reads this map.
class NamedColorsMap : public QQmlPropertyMap {
    Q_OBJECT
    QML_NAMED_ELEMENT(NamedColors)
    QML_SINGLETON
public:
    explicit NamedColorsMap(QObject* parent = nullptr);
};

} // namespace qorvid::palette
