#pragma once

#include <QColor>
#include <QImage>
#include <QQuickImageProvider>

namespace qorvid::palette {

inline constexpr char shadowProviderName[] = "shadow";

// The soft shadow of a rounded rectangle as a nine-patch: drawn once on the CPU and stretched by a
// BorderImage (Shadow.qml), so no shader is built at run time. The shape's corners have `cornerRadius`;
// the shadow spreads `blurRadius` pixels beyond it with a Gaussian falloff and is `color` where the
// shape is fully covered. The image is square; shadowBorder() pixels on each side are its fixed border,
// the middle is stretched.
QImage shadowImage(int cornerRadius, int blurRadius, const QColor& color);
int shadowBorder(int cornerRadius, int blurRadius);

// Serves "image://shadow/<corner>/<blur>/<color>", the color as QML prints it ("#rrggbb" or
// "#aarrggbb"); an id it cannot read gives a null image and a warning.
class ShadowImageProvider final : public QQuickImageProvider {
public:
    ShadowImageProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace qorvid::palette
