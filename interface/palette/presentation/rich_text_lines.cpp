#include "palette/presentation/rich_text_lines.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace qorvid::palette {

namespace {
const QString ellipsis = QStringLiteral("…");

int lineCount(const QTextDocument& document)
{
    document.documentLayout()->documentSize(); // lays the whole document out
    int lines = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        lines += block.layout()->lineCount();
    return lines;
}

// The document position just after the last character of line `index` (counted over all blocks).
int endOfLine(const QTextDocument& document, int index)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (index < layout->lineCount()) {
            const QTextLine line = layout->lineAt(index);
            return block.position() + line.textStart() + line.textLength();
        }
        index -= layout->lineCount();
    }
    return document.characterCount() - 1;
}

void dropTrailingSpace(QTextCursor& end)
{
    while (end.position() > 0 && end.document()->characterAt(end.position() - 1).isSpace())
        end.deletePreviousChar();
}
} // namespace

QString richTextFirstLines(const QString& html, const QFont& font, qreal width, int maxLines)
{
    if (maxLines < 1 || width <= 0) return html;
    // Laid out as QQuickText lays out rich text: default font, no margin, wrapped at the item's width.
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(font);
    document.setHtml(html);
    document.setTextWidth(width);
    if (lineCount(document) <= maxLines) return html;

    QTextCursor end(&document);
    end.setPosition(endOfLine(document, maxLines - 1));
    end.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    end.removeSelectedText();
    // Take characters back until the ellipsis fits on the last line.
    for (;;) {
        dropTrailingSpace(end);
        end.insertText(ellipsis);
        if (lineCount(document) <= maxLines || end.position() <= ellipsis.size()) break;
        for (qsizetype i = 0; i <= ellipsis.size(); ++i) end.deletePreviousChar();
    }
    return document.toHtml();
}

} // namespace qorvid::palette
