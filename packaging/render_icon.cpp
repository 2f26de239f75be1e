// render_icon SVG OUTPUT SIZE...: draws an SVG picture as a square PNG of SIZE x SIZE pixels, or, for an
// OUTPUT ending in ".ico", as a Windows icon holding one PNG picture per SIZE (a build step: the program's
// icon in the sizes desktops and Windows look for).
#include <QBuffer>
#include <QSaveFile>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdio>

namespace {

QImage draw(QSvgRenderer& renderer, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    return image;
}

QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return {};
    return bytes;
}

template<typename T> void append(QByteArray& out, T value)
{
    const T little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&little), sizeof little);
}

// The ICO container: a header, one directory entry per picture, then the pictures (PNG, which Windows
// Vista and later read at every size). A side of 256 is written as 0.
QByteArray icon(const QList<QByteArray>& pictures, const QList<int>& sizes)
{
    constexpr quint32 headerBytes = 6;
    constexpr quint32 entryBytes = 16;
    QByteArray out;
    append<quint16>(out, 0);
    append<quint16>(out, 1); // an icon, not a cursor
    append<quint16>(out, static_cast<quint16>(pictures.size()));
    quint32 offset = headerBytes + entryBytes * static_cast<quint32>(pictures.size());
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        const auto side = static_cast<quint8>(sizes[i] >= 256 ? 0 : sizes[i]);
        append<quint8>(out, side);
        append<quint8>(out, side);
        append<quint8>(out, 0); // no palette
        append<quint8>(out, 0);
        append<quint16>(out, 1); // color planes
        append<quint16>(out, 32); // bits per pixel
        append<quint32>(out, static_cast<quint32>(pictures[i].size()));
        append<quint32>(out, offset);
        offset += static_cast<quint32>(pictures[i].size());
    }
    for (const QByteArray& picture : pictures) out.append(picture);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: render_icon SVG OUTPUT SIZE...\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render_icon: %s is not a readable SVG picture\n", argv[1]);
        return 1;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    QList<int> sizes;
    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        const int size = QByteArray(argv[i]).toInt(&ok);
        if (!ok || size < 1 || size > 1024) {
            std::fprintf(stderr, "render_icon: %s is not a size from 1 to 1024\n", argv[i]);
            return 2;
        }
        sizes.append(size);
    }
    QByteArray bytes;
    if (output.endsWith(QLatin1String(".ico"))) {
        QList<QByteArray> pictures;
        for (int size : sizes) pictures.append(png(draw(renderer, size)));
        if (!pictures.contains(QByteArray())) bytes = icon(pictures, sizes);
    } else if (sizes.size() == 1) {
        bytes = png(draw(renderer, sizes.front()));
    } else {
        std::fprintf(stderr, "render_icon: a PNG picture takes one size\n");
        return 2;
    }
    if (bytes.isEmpty()) {
        std::fprintf(stderr, "render_icon: cannot encode the picture as PNG\n");
        return 1;
    }
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "render_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
