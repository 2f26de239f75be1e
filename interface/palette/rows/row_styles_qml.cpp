#include "palette/rows/row_styles_qml.h"

#include "data/asset_paths.h"
#include "palette/assets/asset_url.h"
#include "palette/rows/row_styles.h"
#include "services/qt_text.h"

namespace qorvid::palette {

using services::qText;

namespace {
std::string utf8(const QString& value) { return value.toStdString(); }
} // namespace

PillValue RowStyles::kindPill(bool highlightedGameInfo) const
{
    return pillValue(highlightedGameInfo ? styles::highlightedGameInfoPill() : styles::kindPill());
}

PillValue RowStyles::ratingBadge(const QString& rating) const
{
    const auto style = styles::ratingBadgeStyle(utf8(rating));
    return style ? pillValue(*style, rating) : PillValue{};
}

BadgeGradientValue RowStyles::compTierBadge(const QString& tier) const
{
    const auto gradient = styles::compTierGradient(utf8(tier));
    return gradient ? badgeGradientValue(*gradient, tier) : BadgeGradientValue{};
}

PortraitSizeValue RowStyles::portraitSize(const QString& size) const
{
    const styles::PortraitSize s = styles::portraitSize(utf8(size));
    return {s.image, s.unlockMarker, s.itemStrip};
}

int RowStyles::itemIconSize(const QString& size) const { return styles::itemIconSize(utf8(size)); }

QUrl RowStyles::itemBorder(const QString& itemId, bool isRadiant) const
{
    const std::string_view path = styles::itemBorderTreatment(utf8(itemId), isRadiant);
    return resolveAssetUrl(qText(path));
}

QColor RowStyles::favoriteStar() { return qColor(styles::favoriteStar); }
QColor RowStyles::plainStar() { return qColor(styles::plainStar); }
QColor RowStyles::gameInfoIcon() { return qColor(styles::gameInfoIcon); }
QColor RowStyles::gameInfoDescriptionHighlighted() { return qColor(styles::gameInfoDescriptionHighlighted); }
QColor RowStyles::resourceDescriptionHighlighted() { return qColor(styles::resourceDescriptionHighlighted); }
QColor RowStyles::iconButtonHover() { return qColor(styles::iconButtonHover); }
QColor RowStyles::compTierText() { return qColor(styles::compTierText); }
QColor RowStyles::portraitHoverBorder() { return qColor(styles::portraitHoverBorder); }
QColor RowStyles::portraitStarBadge() { return qColor(styles::portraitStarBadge); }
QColor RowStyles::portraitBadgeFill() { return qColor(styles::portraitBadgeFill); }
QColor RowStyles::portraitStripBorder() { return qColor(styles::portraitStripBorder); }
QColor RowStyles::portraitStripHoverBorder() { return qColor(styles::portraitStripHoverBorder); }
QColor RowStyles::portraitCardHint() { return qColor(styles::portraitCardHint); }
QColor RowStyles::portraitName() { return qColor(styles::portraitName); }
QColor RowStyles::imageBackdrop() { return qColor(styles::imageBackdrop); }
QUrl RowStyles::unlockMarkerUrl()
{
    const std::string_view path = data::assets::unlockIconPath;
    return resolveAssetUrl(qText(path));
}

} // namespace qorvid::palette
