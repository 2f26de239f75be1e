#include "palette/actions/custom_comp_name.h"

#include <QDateTime>
#include <QLocale>

namespace qorvid::palette {

std::string customCompName(long long timeMs)
{
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(timeMs);
    return "Comp " + english.toString(local, QStringLiteral("MMM d, h:mm AP")).toStdString();
}

} // namespace qorvid::palette
