// Shadows drawn from a nine-patch made once on the CPU: the image itself, the provider's ids, and a
// Shadow under a rounded rectangle as the software renderer (offscreen) draws it.

#include "palette/presentation/shadow_image.h"
#include "tests/palette/offscreen_application.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace p = qorvid::palette;

namespace {

TEST(ShadowImage, FadesFromTheShapesColorToNothingAndIsSymmetric)
{
    const QColor color(20, 40, 200, 128);
    for (const auto& [corner, blur] : {std::pair{8, 8}, std::pair{12, 24}, std::pair{16, 32}, std::pair{4, 0}}) {
        SCOPED_TRACE(testing::Message() << "corner " << corner << ", blur " << blur);
        const QImage image = p::shadowImage(corner, blur, color);
        const int side = 2 * p::shadowBorder(corner, blur) + 1;
        ASSERT_EQ(image.size(), QSize(side, side));
        const int middle = side / 2;
        EXPECT_NEAR(qAlpha(image.pixel(middle, middle)), 128, 1);
        EXPECT_NEAR(qBlue(qUnpremultiply(image.pixel(middle, middle))), 200, 1);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        int previous = -1;
        for (int x = 0; x <= middle; ++x) {
            const int alpha = qAlpha(image.pixel(x, middle));
            EXPECT_GE(alpha, previous) << "at x " << x;
            previous = alpha;
            EXPECT_EQ(image.pixel(x, middle), image.pixel(side - 1 - x, middle));
            EXPECT_EQ(image.pixel(middle, x), image.pixel(middle, side - 1 - x));
        }
        // The stretched middle repeats the row beside the border: nothing changes along an edge there.
        const int border = p::shadowBorder(corner, blur);
        for (int y = 0; y < side; ++y) EXPECT_NEAR(qAlpha(image.pixel(border, y)), qAlpha(image.pixel(middle, y)), 1);
    }
}

TEST(ShadowImage, TheProviderReadsCornerBlurAndColor)
{
    p::ShadowImageProvider provider;
    QSize size;
    EXPECT_EQ(provider.requestImage(QStringLiteral("8/8/#40ff0000"), &size, {}),
              p::shadowImage(8, 8, QColor(QStringLiteral("#40ff0000"))));
    EXPECT_EQ(size.width(), 2 * p::shadowBorder(8, 8) + 1);
    for (const char* id : {"8/8", "x/8/#000000", "8/8/neither", "8/-1/#000000", "8/500/#000000", "8/8/#000000/1"}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(provider.requestImage(QString::fromUtf8(id), &size, {}).isNull());
    }
}

TEST(ShadowImage, AShadowDarkensAroundItsTargetWithoutAShader)
{
    offscreenApplication();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImageProvider(QString::fromUtf8(p::shadowProviderName), new p::ShadowImageProvider);
    QQuickWindow window;
    window.setColor(Qt::white);
    window.resize(200, 160);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Qorvid.Palette\n"
                      "Item { width: 200; height: 160\n"
                      "  Shadow { target: box; cornerRadius: 8; blurRadius: 12; verticalOffset: 6; color: '#ff000000' }\n"
                      "  Rectangle { id: box; x: 50; y: 40; width: 100; height: 60; radius: 8; color: 'white' } }",
                      QUrl(QStringLiteral("qrc:/shadow_scene.qml")));
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    root->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(100);
    const QImage picture = window.grabWindow();
    const auto gray = [&picture](int x, int y) { return qGray(picture.pixel(x, y)); };
    EXPECT_EQ(gray(100, 70), 255);            // the box itself
    EXPECT_LT(gray(100, 103), 200);           // just below it, where the offset pushes the shadow
    EXPECT_GT(gray(100, 37), gray(100, 103)); // lighter above than below
    EXPECT_EQ(gray(100, 130), 255);           // beyond the blur
    EXPECT_EQ(gray(10, 10), 255);
}

} // namespace
