#include "palette/presentation/shadow_image.h"

#include <QPainter>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <vector>

namespace qorvid::palette {

namespace {

constexpr int largestRadius = 128;

// The spread of the Gaussian for a blur radius, as Qt's graphical effects took it.
double deviationOf(int blurRadius) { return (blurRadius + 1) / 3.3333; }

std::vector<float> gaussianKernel(int blurRadius)
{
    std::vector<float> kernel(static_cast<std::size_t>(2 * blurRadius + 1));
    const double deviation = deviationOf(blurRadius);
    double sum = 0;
    for (int offset = -blurRadius; offset <= blurRadius; ++offset) {
        const double weight = std::exp(-(offset * offset) / (2 * deviation * deviation));
        kernel[static_cast<std::size_t>(offset + blurRadius)] = static_cast<float>(weight);
        sum += weight;
    }
    for (float& weight : kernel) weight = static_cast<float>(weight / sum);
    return kernel;
}

// One pass of the blur over a square of `side` values, along rows (`step` 1) or columns (`step` side).
std::vector<float> blurPass(const std::vector<float>& values, int side, const std::vector<float>& kernel, bool columns)
{
    const int reach = static_cast<int>(kernel.size() / 2);
    std::vector<float> out(values.size(), 0.0f);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            float sum = 0;
            for (int k = -reach; k <= reach; ++k) {
                const int sx = columns ? x : x + k;
                const int sy = columns ? y + k : y;
                if (sx < 0 || sy < 0 || sx >= side || sy >= side) continue;
                sum += kernel[static_cast<std::size_t>(k + reach)] * values[static_cast<std::size_t>(sy * side + sx)];
            }
            out[static_cast<std::size_t>(y * side + x)] = sum;
        }
    }
    return out;
}

} // namespace

int shadowBorder(int cornerRadius, int blurRadius)
{
    // Beyond the shape by the blur radius, and inward past the corner until the falloff of the edge no
    // longer changes along it: from there the image may be stretched.
    return blurRadius + cornerRadius + static_cast<int>(std::ceil(2.5 * deviationOf(blurRadius)));
}

QImage shadowImage(int cornerRadius, int blurRadius, const QColor& color)
{
    const int border = shadowBorder(cornerRadius, blurRadius);
    const int side = 2 * border + 1;
    QImage shape(side, side, QImage::Format_Alpha8);
    shape.fill(0);
    {
        QPainter painter(&shape);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(QRectF(blurRadius, blurRadius, side - 2 * blurRadius, side - 2 * blurRadius),
                                cornerRadius, cornerRadius);
    }
    std::vector<float> coverage(static_cast<std::size_t>(side * side));
    for (int y = 0; y < side; ++y) {
        const uchar* line = shape.constScanLine(y);
        for (int x = 0; x < side; ++x) coverage[static_cast<std::size_t>(y * side + x)] = line[x] / 255.0f;
    }
    if (blurRadius > 0) {
        const std::vector<float> kernel = gaussianKernel(blurRadius);
        coverage = blurPass(blurPass(coverage, side, kernel, false), side, kernel, true);
    }
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            QColor pixel = color;
            pixel.setAlphaF(color.alphaF() * std::clamp(coverage[static_cast<std::size_t>(y * side + x)], 0.0f, 1.0f));
            line[x] = qPremultiply(pixel.rgba());
        }
    }
    return image;
}

ShadowImageProvider::ShadowImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage ShadowImageProvider::requestImage(const QString& id, QSize* size, const QSize&)
{
    const QStringList parts = id.split(u'/');
    bool cornerRead = false;
    bool blurRead = false;
    const int corner = parts.size() == 3 ? parts[0].toInt(&cornerRead) : 0;
    const int blur = parts.size() == 3 ? parts[1].toInt(&blurRead) : 0;
    const QColor color = parts.size() == 3 ? QColor(parts[2]) : QColor();
    if (!cornerRead || !blurRead || !color.isValid() || corner < 0 || blur < 0 || corner > largestRadius
        || blur > largestRadius) {
        qWarning() << "No shadow for" << id << "(corner/blur/color, radii from 0 to" << largestRadius << ")";
        return {};
    }
    QImage image = shadowImage(corner, blur, color);
    if (size) *size = image.size();
    return image;
}

} // namespace qorvid::palette
