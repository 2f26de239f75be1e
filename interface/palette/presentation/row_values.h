#pragma once

#include "palette/presentation/stat_list_value.h"
#include "palette/rows/portrait_presenter.h"
#include "palette/rows/row_kind.h"
#include "palette/rows/row_presenter.h"
#include "palette/rows/row_styles.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The row and portrait presentations as the typed values the views bind to. Asset paths become addresses
// of the asset table (resolveAssetUrl); colors become QColor. Equal values compare equal, so a binding
// that receives the same value again changes nothing.
namespace qorvid::palette {

QColor qColor(styles::Color color);

// A small label on a tinted background: a row's kind pill, an augment's tier, a resource's category.
// An empty label shows no pill.
struct PillValue {
    Q_GADGET
    QML_VALUE_TYPE(pillValue)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QColor fill MEMBER fill)
    Q_PROPERTY(QColor text MEMBER text)
    Q_PROPERTY(QColor border MEMBER border)
public:
    QString label;
    QColor fill;
    QColor text;
    QColor border;

    bool operator==(const PillValue&) const = default;
};
PillValue pillValue(const styles::PillStyle& style, const QString& label = {});

// A badge's two-color gradient with its label (a comp's tier letter); no label, no badge.
struct BadgeGradientValue {
    Q_GADGET
    QML_VALUE_TYPE(badgeGradientValue)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QColor top MEMBER top)
    Q_PROPERTY(QColor bottom MEMBER bottom)
public:
    QString label;
    QColor top;
    QColor bottom;

    bool operator==(const BadgeGradientValue&) const = default;
};
BadgeGradientValue badgeGradientValue(const styles::Gradient& gradient, const QString& label = {});

// A row's outside-link button; an empty url shows none.
struct RowLinkValue {
    Q_GADGET
    QML_VALUE_TYPE(rowLinkValue)
    Q_PROPERTY(QString url MEMBER url)
    Q_PROPERTY(bool hideWindowFirst MEMBER hideWindowFirst)
public:
    QString url;
    bool hideWindowFirst = false;

    bool operator==(const RowLinkValue&) const = default;
};

// What an ItemIcon shows: the item's picture (an asset path), its name and its border treatment.
struct ItemIconValue {
    Q_GADGET
    QML_VALUE_TYPE(itemIconValue)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(bool isRadiant MEMBER isRadiant)
public:
    QString id;
    QString name;
    QString imageUrl;
    bool isRadiant = false;

    bool operator==(const ItemIconValue&) const = default;
};

// One unit of a comp row's team, as its ChampionPortrait takes it.
struct PortraitUnitValue {
    Q_GADGET
    QML_VALUE_TYPE(portraitUnitValue)
    Q_PROPERTY(QString championId MEMBER championId)
    Q_PROPERTY(QString championName MEMBER championName)
    Q_PROPERTY(double cost MEMBER cost)
    Q_PROPERTY(int stars MEMBER stars)
    Q_PROPERTY(QStringList items MEMBER items)
public:
    QString championId;
    QString championName;
    double cost = 1;
    int stars = 1;
    QStringList items;

    bool operator==(const PortraitUnitValue&) const = default;
};

// A result row as its kind's row view lays it out (row_presenter.h tells what each field holds).
struct RowValue {
    Q_GADGET
    QML_VALUE_TYPE(rowValue)
    Q_PROPERTY(qorvid::palette::RowKinds::Kind kind MEMBER kind)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString englishName MEMBER englishName)
    Q_PROPERTY(QUrl imageUrl MEMBER imageUrl)
    Q_PROPERTY(bool unlockable MEMBER unlockable)
    Q_PROPERTY(QColor costColor MEMBER costColor)
    Q_PROPERTY(QStringList traitNames MEMBER traitNames)
    Q_PROPERTY(QString typeLabel MEMBER typeLabel)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(qorvid::palette::PillValue pill MEMBER pill)
    Q_PROPERTY(qorvid::palette::PillValue tier MEMBER tier)
    Q_PROPERTY(QString rating MEMBER rating)
    Q_PROPERTY(QString compTier MEMBER compTier)
    Q_PROPERTY(QString iconKey MEMBER iconKey)
    Q_PROPERTY(QColor iconColor MEMBER iconColor)
    Q_PROPERTY(QList<qorvid::palette::PortraitUnitValue> units MEMBER units)
    Q_PROPERTY(QStringList unlockConditions MEMBER unlockConditions)
    Q_PROPERTY(bool hasFavoriteButton MEMBER hasFavoriteButton)
    Q_PROPERTY(bool favorite MEMBER favorite)
    Q_PROPERTY(qorvid::palette::RowLinkValue link MEMBER link)
    Q_PROPERTY(bool slidesOnHover MEMBER slidesOnHover)
    Q_PROPERTY(QString accessibleLabel MEMBER accessibleLabel)
    Q_PROPERTY(qorvid::palette::ItemIconValue item MEMBER item)
public:
    RowKinds::Kind kind = RowKinds::Champion;
    QString id;
    QString name;
    QString title;
    QString englishName;
    QUrl imageUrl;
    bool unlockable = false;
    QColor costColor;
    QStringList traitNames;
    QString typeLabel;
    QString subtitle;
    PillValue pill;
    PillValue tier;                 // augment: its tier pill; no label for none
    QString rating;                 // augment: its rating letter for the RatingBadge; empty for none
    QString compTier;               // comp: its tier letter for the CompTierBadge; empty for none
    QString iconKey;
    QColor iconColor;
    QList<PortraitUnitValue> units;
    QStringList unlockConditions;
    bool hasFavoriteButton = false;
    bool favorite = false;
    RowLinkValue link;
    bool slidesOnHover = false;
    QString accessibleLabel;        // the title unless the row has its own
    ItemIconValue item;             // item: its icon

    bool operator==(const RowValue&) const = default;
};
RowValue rowValue(const RowPresentation& row);

// One item strip of a portrait.
struct ItemStripValue {
    Q_GADGET
    QML_VALUE_TYPE(itemStripValue)
    Q_PROPERTY(QString itemId MEMBER itemId)
    Q_PROPERTY(QUrl imageUrl MEMBER imageUrl)
    Q_PROPERTY(QString name MEMBER name)
public:
    QString itemId;
    QUrl imageUrl;
    QString name;

    bool operator==(const ItemStripValue&) const = default;
};

// What a ChampionPortrait shows (portrait_presenter.h).
struct PortraitValue {
    Q_GADGET
    QML_VALUE_TYPE(portraitValue)
    Q_PROPERTY(QUrl imageUrl MEMBER imageUrl)
    Q_PROPERTY(QColor border MEMBER border)
    Q_PROPERTY(bool found MEMBER found)
    Q_PROPERTY(bool unlockable MEMBER unlockable)
    Q_PROPERTY(QString starBadge MEMBER starBadge)
    Q_PROPERTY(QString tooltip MEMBER tooltip)
    Q_PROPERTY(QList<qorvid::palette::ItemStripValue> strips MEMBER strips)
public:
    QUrl imageUrl;
    QColor border;
    bool found = false;
    bool unlockable = false;
    QString starBadge;
    QString tooltip;
    QList<ItemStripValue> strips;

    bool operator==(const PortraitValue&) const = default;
};
PortraitValue portraitValue(const PortraitPresentation& portrait);

// A champion portrait's hover card; `found` is false when the set data lacks the champion.
struct ChampionCardValue {
    Q_GADGET
    QML_VALUE_TYPE(championCardValue)
    Q_PROPERTY(bool found MEMBER found)
    Q_PROPERTY(bool unlockable MEMBER unlockable)
    Q_PROPERTY(QString abilityRichText MEMBER abilityRichText)
    Q_PROPERTY(QString unlockLine MEMBER unlockLine)
public:
    bool found = false;
    bool unlockable = false;
    QString abilityRichText; // the ability with its variables' values (rich_text.h)
    QString unlockLine;

    bool operator==(const ChampionCardValue&) const = default;
};
ChampionCardValue championCardValue(const std::optional<ChampionCard>& card);

// An item strip's hover card; `found` is false when the set data lacks the item.
struct ItemCardValue {
    Q_GADGET
    QML_VALUE_TYPE(itemCardValue)
    Q_PROPERTY(bool found MEMBER found)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(qorvid::palette::StatListValue stats MEMBER stats)
    Q_PROPERTY(QString description MEMBER description)
public:
    bool found = false;
    QString name;
    StatListValue stats;
    QString description; // rich text (rich_text.h)

    bool operator==(const ItemCardValue&) const = default;
};
ItemCardValue itemCardValue(const std::optional<ItemCard>& card);

} // namespace qorvid::palette
