#include "palette/actions/custom_comp_name.h"

#include "data/record.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>

namespace qorvid::palette {

std::string customCompName(long long timeMs)
{
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(timeMs);
    return "Comp " + english.toString(local, QStringLiteral("MMM d, h:mm AP")).toStdString();
}

std::string unusedCompName(const std::string& name, const state::Records& comps)
{
    const auto taken = [&comps](const std::string& candidate) {
        return std::any_of(comps.begin(), comps.end(),
                           [&](const state::RecordPtr& comp) { return data::recordName(*comp) == candidate; });
    };
    std::string candidate = name;
    for (int copy = 2; taken(candidate); ++copy) candidate = name + " (" + std::to_string(copy) + ")";
    return candidate;
}

} // namespace qorvid::palette
