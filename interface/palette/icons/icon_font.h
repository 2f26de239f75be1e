#pragma once

#include <QObject>
#include <QSet>
#include <QString>

namespace qorvid::palette {

// The interface's icon set for the views: the Lucide font cut to the icon set and compiled into the
// program, and the glyph of each icon key.
class IconFont final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString family READ family CONSTANT)
public:
    // Loads the font from the program's resources; a font that cannot be loaded is logged and every icon
    // shows as nothing.
    explicit IconFont(QObject* parent = nullptr);

    QString family() const { return family_; }

    // The glyph of an icon key as text in the font, or `fallback`'s when the font has none (empty when
    // neither is known).
    Q_INVOKABLE QString glyph(const QString& iconKey, const QString& fallback = {}) const;

private:
    QString family_;
    mutable QSet<QString> unknownKeys_; // keys already reported as missing
};

} // namespace qorvid::palette
