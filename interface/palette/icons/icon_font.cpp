/*
 * Registers the embedded icon font at construction and turns icon keys into strings to draw with
 * it. Glyph lookup reads a code point table, not the font, so it gives the same answers when
 * loading failed and the family is empty.
 */
#include "palette/icons/icon_font.h"

#include "palette/icons/lucide_glyphs.h"
#include "state/console_log.h"

#include <QFontDatabase>

namespace qorvid::palette {

namespace {
constexpr char fontResource[] = ":/Qorvid/fonts/lucide.ttf";
} // namespace

IconFont::IconFont(QObject* parent) : QObject(parent)
{
    // Qt returns -1 for a font it cannot load. The family list then stays empty, so both kinds of
    // failure meet in the one check below.
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(fontResource));
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        state::logToConsole(std::string("[App] The icon font could not be loaded from ") + fontResource);
    else
        family_ = families.front();
}

QString IconFont::glyph(const QString& iconKey, const QString& fallback) const
{
    char32_t code = lucideCodePoint(iconKey.toStdString());
    if (code == 0 && !fallback.isEmpty()) code = lucideCodePoint(fallback.toStdString());
    // A key rescued by its fallback is not reported.
    if (code == 0 && !iconKey.isEmpty() && !unknownKeys_.contains(iconKey)) {
        // An icon left out of the icon set draws nothing; say so once per key.
        unknownKeys_.insert(iconKey);
        state::logToConsole("[App] No glyph for the icon \"" + iconKey.toStdString() + "\": add it to the icon set");
    }
    // The length of 1 is needed because a single char32_t has no terminator.
    return code == 0 ? QString() : QString::fromUcs4(&code, 1);
}

} // namespace qorvid::palette
