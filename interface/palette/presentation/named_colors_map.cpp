#include "palette/presentation/named_colors_map.h"

#include "data/named_colors.h"

#include <QColor>
#include <QLatin1StringView>

namespace qorvid::palette {

NamedColorsMap::NamedColorsMap(QObject* parent)
    : QQmlPropertyMap(this, parent)
{
    for (const colors::NamedColor& color : colors::namedColors) {
        const QLatin1StringView name(color.name.data(), static_cast<qsizetype>(color.name.size()));
        const QLatin1StringView hex(color.hex.data(), static_cast<qsizetype>(color.hex.size()));
        insert(QString(name), QColor::fromString(hex));
    }
    freeze();
}

} // namespace qorvid::palette
