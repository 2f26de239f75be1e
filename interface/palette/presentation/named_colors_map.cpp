#include "palette/presentation/named_colors_map.h"

#include "data/named_colors.h"
#include "services/qt_text.h"

#include <QColor>

namespace qorvid::palette {

NamedColorsMap::NamedColorsMap(QObject* parent)
    : QQmlPropertyMap(this, parent)
{
    for (const colors::NamedColor& color : colors::namedColors)
        insert(services::qText(color.name), QColor::fromString(services::qText(color.hex)));
    freeze();
}

} // namespace qorvid::palette
