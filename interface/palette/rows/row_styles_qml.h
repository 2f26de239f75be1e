#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace qorvid::palette {

// The style tables of rows, badges, portraits and item icons (row_styles.h) for the views. A style
// is a map {fill, text, border} of colors; an absent badge is an empty map.
class RowStyles : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor favoriteStar READ favoriteStar CONSTANT)
    Q_PROPERTY(QColor plainStar READ plainStar CONSTANT)
    Q_PROPERTY(QColor gameInfoIcon READ gameInfoIcon CONSTANT)
    Q_PROPERTY(QColor gameInfoDescriptionHighlighted READ gameInfoDescriptionHighlighted CONSTANT)
    Q_PROPERTY(QColor resourceDescriptionHighlighted READ resourceDescriptionHighlighted CONSTANT)
    Q_PROPERTY(QColor iconButtonHover READ iconButtonHover CONSTANT)
    Q_PROPERTY(QColor compTierText READ compTierText CONSTANT)
    Q_PROPERTY(QColor portraitHoverBorder READ portraitHoverBorder CONSTANT)
    Q_PROPERTY(QColor portraitStarBadge READ portraitStarBadge CONSTANT)
    Q_PROPERTY(QColor portraitBadgeFill READ portraitBadgeFill CONSTANT)
    Q_PROPERTY(QColor portraitStripBorder READ portraitStripBorder CONSTANT)
    Q_PROPERTY(QColor portraitStripHoverBorder READ portraitStripHoverBorder CONSTANT)
    Q_PROPERTY(QColor portraitCardHint READ portraitCardHint CONSTANT)
    Q_PROPERTY(QColor portraitName READ portraitName CONSTANT)
    Q_PROPERTY(QColor imageBackdrop READ imageBackdrop CONSTANT)
    Q_PROPERTY(QUrl unlockMarkerUrl READ unlockMarkerUrl CONSTANT)
public:
    using QObject::QObject;

    // The kind pill; `highlightedGameInfo` gives the game-info row's pill while it is highlighted.
    Q_INVOKABLE QVariantMap kindPill(bool highlightedGameInfo = false) const;
    Q_INVOKABLE QVariantMap ratingBadge(const QString& rating) const;
    // {bottom, top} of the CompTierBadge's gradient, or empty (no badge).
    Q_INVOKABLE QVariantMap compTierBadge(const QString& tier) const;
    // {image, unlockMarker, itemStrip} in pixels.
    Q_INVOKABLE QVariantMap portraitSize(const QString& size) const;
    Q_INVOKABLE int itemIconSize(const QString& size) const;
    // The border treatment over an item's picture, as an address of the asset table; empty for none.
    Q_INVOKABLE QUrl itemBorder(const QString& itemId, bool isRadiant) const;

    static QColor favoriteStar();
    static QColor plainStar();
    static QColor gameInfoIcon();
    static QColor gameInfoDescriptionHighlighted();
    static QColor resourceDescriptionHighlighted();
    static QColor iconButtonHover();
    static QColor compTierText();
    static QColor portraitHoverBorder();
    static QColor portraitStarBadge();
    static QColor portraitBadgeFill();
    static QColor portraitStripBorder();
    static QColor portraitStripHoverBorder();
    static QColor portraitCardHint();
    static QColor portraitName();
    static QColor imageBackdrop();
    static QUrl unlockMarkerUrl();
};

} // namespace qorvid::palette
