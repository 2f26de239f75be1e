#include "palette/presentation/game_text.h"

#include "data/ability_text.h"
#include "data/description_text.h"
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

QString GameText::itemDescriptionRichText(const QString& source, const QJSValue& effects) const
{
    const data::Json map = jsonFromQml(effects);
    return descriptionRichText(data::renderItemDescription(source.toStdString(), orNull(map)));
}

QString GameText::augmentDescriptionRichText(const QString& source, const QJSValue& effects) const
{
    const data::Json map = jsonFromQml(effects);
    return descriptionRichText(data::renderAugmentDescription(source.toStdString(), orNull(map)));
}

QString GameText::traitDescription(const QString& source, const QJSValue& effects) const
{
    const data::Json list = jsonFromQml(effects);
    return QString::fromStdString(data::renderTraitDescription(source.toStdString(), orNull(list)));
}

QVariantMap GameText::statList(const QJSValue& stats, bool isRadiant) const
{
    return statListVariant(jsonFromQml(stats), isRadiant);
}

} // namespace qorvid::palette
