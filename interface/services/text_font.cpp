#include "services/text_font.h"

#include <QDebug>
#include <QDir>
#include <QFontDatabase>

namespace qorvid::services {

namespace {
constexpr char textFamily[] = "Inter";
// Where qorvid_add_text_font and the tabular face (interface/services/CMakeLists.txt) put the font files.
constexpr char bundledFontFolder[] = ":/Qorvid/fonts/inter";
} // namespace

QString installTextFont()
{
    const QDir bundled(QString::fromLatin1(bundledFontFolder));
    for (const QString& name : bundled.entryList(QDir::Files)) {
        if (QFontDatabase::addApplicationFont(bundled.filePath(name)) < 0)
            qWarning().noquote() << "[Fonts] The bundled font" << name << "could not be loaded; its text falls back to another font";
    }
    return QString::fromLatin1(textFamily);
}

} // namespace qorvid::services
