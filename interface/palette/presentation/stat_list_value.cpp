#include "palette/presentation/stat_list_value.h"

#include "data/stat_presentation.h"
#include "palette/assets/asset_url.h"
#include "services/qt_text.h"

namespace qorvid::palette {

using services::qText;

StatListValue statListValue(const data::Json& stats, bool isRadiant)
{
    const data::StatChips chips = data::statChipsOf(stats);
    const QColor valueColor = QColor::fromString(qText(isRadiant ? data::radiantStatValueColor : data::statValueColor));
    StatListValue list{.empty = !chips.anyShown, .emptyText = qText(data::noStatsText),
        .emptyColor = QColor::fromString(qText(data::noStatsColor)), .chips = {}};
    for (const data::StatChip& chip : chips.chips)
        list.chips.append({QString::fromStdString(chip.key), QString::fromStdString(chip.label),
            QString::fromStdString(chip.text), valueColor, statIconUrl(chip.icon)});
    return list;
}

} // namespace qorvid::palette
