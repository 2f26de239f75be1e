#pragma once

#include <QFont>
#include <QString>

namespace qorvid::palette {

// Rich text cut to the lines a Text of `font` and `width` wraps it into: at most `maxLines` whole lines,
// the last ending in "…" when anything was cut. Text that fits, a limit below 1 or a width of 0 or less
// come back unchanged.
QString richTextFirstLines(const QString& html, const QFont& font, qreal width, int maxLines);

} // namespace qorvid::palette
