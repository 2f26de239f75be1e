#pragma once

#include "palette/presentation/row_values.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace qorvid::palette {

// A portrait's sizes in pixels: its picture, its unlock marker and its item strips.
struct PortraitSizeValue {
    Q_GADGET
    QML_VALUE_TYPE(portraitSizeValue)
    Q_PROPERTY(int image MEMBER image)
    Q_PROPERTY(int unlockMarker MEMBER unlockMarker)
    Q_PROPERTY(int itemStrip MEMBER itemStrip)
public:
    int image = 0;
    int unlockMarker = 0;
    int itemStrip = 0;

    bool operator==(const PortraitSizeValue&) const = default;
};

// The style tables of rows, badges, portraits and item icons (row_styles.h) for the views. A badge
// that does not apply has no label.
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
    Q_INVOKABLE qorvid::palette::PillValue kindPill(bool highlightedGameInfo = false) const;
    // The RatingBadge of a rating, labeled with it.
    Q_INVOKABLE qorvid::palette::PillValue ratingBadge(const QString& rating) const;
    // The CompTierBadge's gradient of a tier, labeled with it.
    Q_INVOKABLE qorvid::palette::BadgeGradientValue compTierBadge(const QString& tier) const;
    Q_INVOKABLE qorvid::palette::PortraitSizeValue portraitSize(const QString& size) const;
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
