#include "palette/presentation/game_text.h"

#include "data/ability_text.h"
#include "palette/presentation/qml_json.h"
#include "palette/presentation/rich_text.h"
#include "palette/presentation/rich_text_lines.h"
#include "palette/presentation/stat_list_variant.h"

namespace qorvid::palette {

namespace {
// The document of a QML value, or null for none.
const data::Json* orNull(const data::Json& document) { return document.is_null() ? nullptr : &document; }
} // namespace

QString GameText::abilityRichText(const QString& source, const QJSValue& variables) const
{
    const data::Json map = jsonFromQml(variables);
    return palette::abilityRichText(data::tokenizeAbilityText(source.toStdString(), orNull(map)));
}

QString GameText::richTextFirstLines(const QString& html, const QFont& font, qreal width, int maxLines) const
{
    return palette::richTextFirstLines(html, font, width, maxLines);
}

QVariantMap GameText::statList(const QJSValue& stats, bool isRadiant) const
{
    return statListVariant(jsonFromQml(stats), isRadiant);
}

} // namespace qorvid::palette
