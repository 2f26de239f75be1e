#include "palette/presentation/game_text.h"

#include "palette/presentation/rich_text_lines.h"

namespace qorvid::palette {

QString GameText::richTextFirstLines(const QString& html, const QFont& font, qreal width, int maxLines) const
{
    return palette::richTextFirstLines(html, font, width, maxLines);
}

} // namespace qorvid::palette
