#include "palette/assets/standin_images.h"

#include "data/named_colors.h"
#include "data/stat_presentation.h"
#include "services/qt_text.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QFontMetricsF>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace qorvid::palette {

using services::qText;

namespace {

QColor named(std::string_view hex) { return QColor::fromString(qText(hex)); }

// The colors of the stand-ins of each kind: background and glyph.
struct KindColors {
    QColor fill;
    QColor glyph;
};
const KindColors itemColors{named(colors::blue900Classic), named(colors::blue200Classic)};
const KindColors augmentColors{named(colors::purple900Classic), named(colors::purple200Classic)};
const KindColors traitColors{named(colors::amber900Classic), named(colors::amber200Classic)};
const QColor cardShade = named(colors::slate900);
const QColor lightText = named(colors::slate100);
const QColor darkText = named(colors::slate900);
const QColor unlockFill = named(colors::amber500Classic);
const QColor ornnFrame = named(colors::orange400);
const QColor mythicFrame = named(colors::purple400);

QSize naturalSize(data::AssetKind kind)
{
    switch (kind) {
    case data::AssetKind::Splash: return {960, 540};
    case data::AssetKind::Champion: return {128, 128};
    case data::AssetKind::Item:
    case data::AssetKind::Augment:
    case data::AssetKind::BorderTreatment: return {96, 96};
    case data::AssetKind::Trait:
    case data::AssetKind::UnlockIcon:
    case data::AssetKind::StatGlyph:
    case data::AssetKind::StatIcon: return {64, 64};
    }
    return {64, 64};
}

QSize sizeFor(data::AssetKind kind, QSize requested)
{
    const QSize natural = naturalSize(kind);
    if (requested.width() <= 0 && requested.height() <= 0) return natural;
    // One side given: keep the kind's proportions.
    if (requested.width() <= 0) return {std::max(1, requested.height() * natural.width() / natural.height()), requested.height()};
    if (requested.height() <= 0) return {requested.width(), std::max(1, requested.width() * natural.height() / natural.width())};
    return requested.boundedTo(QSize(4096, 4096));
}

QImage blank(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Up to two letters that name a title: the initials of its first two words, or the first two letters
// of a single word ("Miss Fortune" MF, "Briar" Br, "Dr. Mundo" DM).
QString initialsOf(const QString& title)
{
    QStringList words;
    for (const QString& word : title.split(QRegularExpression(QStringLiteral("[\\s&.\\-]+")), Qt::SkipEmptyParts))
        if (word.front().isLetterOrNumber()) words << word;
    if (words.isEmpty()) return QStringLiteral("?");
    if (words.size() == 1) {
        QString letters;
        for (const QChar c : words.front())
            if (c.isLetterOrNumber() && letters.size() < 2) letters += letters.isEmpty() ? c.toUpper() : c.toLower();
        return letters;
    }
    return QString(words[0].front().toUpper()) + words[1].front().toUpper();
}

bool isLight(const QColor& color) { return color.lightnessF() > 0.62; }

void drawCenteredText(QPainter& painter, const QRectF& box, const QString& text, double heightShare, const QColor& color)
{
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(std::max(6, static_cast<int>(box.height() * heightShare)));
    painter.setFont(font);
    // Shrink until the text fits the box's width with a margin.
    while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(text) > box.width() * 0.86) {
        font.setPixelSize(font.pixelSize() - 1);
        painter.setFont(font);
    }
    painter.setPen(color);
    painter.drawText(box, Qt::AlignCenter, text);
}

QImage tile(QSize size, const KindColors& colors, const QString& glyph, bool round)
{
    QImage image = blank(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(0, 0, size.width(), size.height());
    QLinearGradient gradient(box.topLeft(), box.bottomRight());
    gradient.setColorAt(0, colors.fill.lighter(130));
    gradient.setColorAt(1, colors.fill);
    painter.setBrush(gradient);
    painter.setPen(Qt::NoPen);
    const double radius = std::min(box.width(), box.height()) * (round ? 0.5 : 0.18);
    painter.drawRoundedRect(box, radius, radius);
    drawCenteredText(painter, box, glyph, 0.42, colors.glyph);
    return image;
}

QImage championTile(const data::AssetEntry& entry, QSize size)
{
    const data::Rgb rgb = data::costRgb(entry.cost);
    const QColor cost(rgb.red, rgb.green, rgb.blue);
    return tile(size, {cost, isLight(cost) ? darkText : lightText}, initialsOf(QString::fromStdString(entry.title)), false);
}

// The card's colors only: the detail view writes the champion's name over the splash, so a name drawn
// into the picture would show twice.
QImage splashCard(const data::AssetEntry& entry, QSize size)
{
    QImage image = blank(size);
    QPainter painter(&image);
    const data::Rgb rgb = data::costRgb(entry.cost);
    const QColor cost(rgb.red, rgb.green, rgb.blue);
    const QRectF box(0, 0, size.width(), size.height());
    QLinearGradient gradient(box.topLeft(), box.bottomRight());
    gradient.setColorAt(0, cost.darker(140));
    gradient.setColorAt(1, cardShade);
    painter.fillRect(box, gradient);
    return image;
}

QImage borderFrame(const data::AssetEntry& entry, QSize size)
{
    QImage image = blank(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double width = std::max(2.0, std::min(size.width(), size.height()) * 0.07);
    const QRectF box = QRectF(0, 0, size.width(), size.height()).adjusted(width / 2, width / 2, -width / 2, -width / 2);
    QPen pen;
    pen.setWidthF(width);
    if (entry.variant == "Prismatic") {
        QLinearGradient rainbow(box.topLeft(), box.bottomRight());
        rainbow.setColorAt(0.0, named(colors::red400));
        rainbow.setColorAt(0.25, named(colors::yellow400));
        rainbow.setColorAt(0.5, named(colors::green400));
        rainbow.setColorAt(0.75, named(colors::blue400));
        rainbow.setColorAt(1.0, named(colors::purple400));
        pen.setBrush(rainbow);
    } else {
        pen.setColor(entry.variant == "Ornn" ? ornnFrame : mythicFrame);
    }
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const double radius = std::min(box.width(), box.height()) * 0.14;
    painter.drawRoundedRect(box, radius, radius);
    return image;
}

QImage padlock(QSize size)
{
    QImage image = blank(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(size.width(), size.height());
    const QRectF box((size.width() - side) / 2, (size.height() - side) / 2, side, side);
    painter.setPen(Qt::NoPen);
    painter.setBrush(unlockFill);
    painter.drawEllipse(box);
    // An open shackle over a body.
    const QRectF body(box.left() + side * 0.28, box.top() + side * 0.46, side * 0.44, side * 0.32);
    QPen shackle(lightText);
    shackle.setWidthF(side * 0.08);
    shackle.setCapStyle(Qt::RoundCap);
    painter.setPen(shackle);
    painter.setBrush(Qt::NoBrush);
    QPainterPath arc;
    arc.moveTo(body.left() + side * 0.08, body.top());
    arc.lineTo(body.left() + side * 0.08, body.top() - side * 0.1);
    arc.arcTo(QRectF(body.left() + side * 0.08, body.top() - side * 0.26, side * 0.28, side * 0.32), 180, -180);
    painter.drawPath(arc);
    painter.setPen(Qt::NoPen);
    painter.setBrush(lightText);
    painter.drawRoundedRect(body, side * 0.05, side * 0.05);
    return image;
}

} // namespace

QImage drawStatGlyph(std::string_view statKey, QSize size)
{
    const QSize actual = sizeFor(data::AssetKind::StatGlyph, size);
    const data::StatGlyph glyph = data::statGlyphOf(statKey);
    const QColor color = named(glyph.color);
    QImage image = blank(actual);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(0, 0, actual.width(), actual.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const double radius = std::min(box.width(), box.height()) * 0.28;
    painter.drawRoundedRect(box, radius, radius);
    drawCenteredText(painter, box, qText(glyph.label), 0.56, darkText);
    return image;
}

QImage drawStandIn(const data::AssetEntry& entry, QSize size)
{
    const QSize actual = sizeFor(entry.kind, size);
    const QString title = QString::fromStdString(entry.title);
    switch (entry.kind) {
    case data::AssetKind::Champion: return championTile(entry, actual);
    case data::AssetKind::Splash: return splashCard(entry, actual);
    case data::AssetKind::Item: return tile(actual, itemColors, initialsOf(title), false);
    case data::AssetKind::Augment: return tile(actual, augmentColors, title.isEmpty() ? QStringLiteral("?") : initialsOf(title), false);
    case data::AssetKind::Trait: return tile(actual, traitColors, initialsOf(title), true);
    case data::AssetKind::BorderTreatment: return borderFrame(entry, actual);
    case data::AssetKind::UnlockIcon: return padlock(actual);
    case data::AssetKind::StatGlyph:
    case data::AssetKind::StatIcon: return drawStatGlyph(entry.variant, actual);
    }
    return blank(actual);
}

} // namespace qorvid::palette
