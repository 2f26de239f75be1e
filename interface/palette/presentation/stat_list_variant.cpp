#include "palette/presentation/stat_list_variant.h"

#include "data/stat_presentation.h"
#include "palette/assets/asset_url.h"
#include "services/qt_text.h"

#include <QVariantList>

namespace qorvid::palette {

using services::qText;

QVariantMap statListVariant(const data::Json& stats, bool isRadiant)
{
    const data::StatChips chips = data::statChipsOf(stats);
    const std::string_view valueColor = isRadiant ? data::radiantStatValueColor : data::statValueColor;
    QVariantList shown;
    for (const data::StatChip& chip : chips.chips) {
        shown.append(QVariantMap{
            {QStringLiteral("key"), QString::fromStdString(chip.key)},
            {QStringLiteral("label"), QString::fromStdString(chip.label)},
            {QStringLiteral("text"), QString::fromStdString(chip.text)},
            {QStringLiteral("color"), qText(valueColor)},
            {QStringLiteral("iconUrl"), statIconUrl(chip.icon)},
        });
    }
    return {
        {QStringLiteral("empty"), !chips.anyShown},
        {QStringLiteral("emptyText"), qText(data::noStatsText)},
        {QStringLiteral("emptyColor"), qText(data::noStatsColor)},
        {QStringLiteral("chips"), shown},
    };
}

} // namespace qorvid::palette
