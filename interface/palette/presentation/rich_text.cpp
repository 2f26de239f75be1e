#include "palette/presentation/rich_text.h"

#include "data/ability_text_style.h"
#include "palette/assets/asset_url.h"
#include "services/qt_text.h"

namespace qorvid::palette {

using services::qText;

namespace {
constexpr int abilityIconSize = 16;
constexpr double abilityIconOpacity = 0.85;
constexpr int descriptionIconSize = 12;
// A hair space on each side of an inline icon.
const QString iconMargin = QStringLiteral("&#8202;");

QString escaped(const std::string& text)
{
    return QString::fromStdString(text).toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
}

QString span(const std::string& text, std::string_view color, int weight)
{
    return QStringLiteral("<span style=\"color:%1; font-weight:%2\">%3</span>")
        .arg(qText(color))
        .arg(weight)
        .arg(escaped(text));
}

QString image(const QUrl& url, int size, std::string_view alternative)
{
    return QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%2\" alt=\"%3\">")
        .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped())
        .arg(size)
        .arg(qText(alternative).toHtmlEscaped());
}
} // namespace

QString abilityRichText(const std::vector<data::TextSegment>& segments)
{
    QString html;
    for (const data::TextSegment& segment : segments) {
        switch (segment.type) {
        case data::SegmentType::Text: html += escaped(segment.text); break;
        case data::SegmentType::Damage:
        case data::SegmentType::Heal:
        case data::SegmentType::Bonus: html += span(segment.text, data::segmentColor(segment), 500); break;
        case data::SegmentType::ScalingIndicator: {
            const std::string_view key = data::indicatorIconKey(segment.stat);
            const QUrl url = statIconUrl(key, abilityIconOpacity);
            if (!url.isEmpty()) html += iconMargin + image(url, abilityIconSize, segment.stat) + iconMargin;
            break;
        }
        }
    }
    return html;
}

QString descriptionRichText(const data::DisplayPieces& pieces)
{
    QString html;
    for (const data::DisplayPiece& piece : pieces) {
        switch (piece.type) {
        case data::PieceType::Text: html += escaped(piece.text); break;
        case data::PieceType::LineBreak: html += QStringLiteral("<br>"); break;
        case data::PieceType::Styled:
            if (const QUrl url = statIconUrl(piece.icon); !piece.icon.empty() && !url.isEmpty())
                html += image(url, descriptionIconSize, piece.icon) + QStringLiteral("&#8201;");
            html += span(piece.text, piece.color, 600);
            break;
        }
    }
    return html;
}

} // namespace qorvid::palette
