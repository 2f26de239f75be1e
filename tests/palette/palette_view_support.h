#pragma once

// What the palette's window tests share: the palette's page in a view of its own, on the compiled-in data.

#include "palette/palette_interface.h"
#include "tests/palette/palette_test_support.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace palette_test {

// Loads the compiled-in data at `now`, installs `interface` in the view's engine (stats icons from an
// address that answers nothing, shipped files from the resources) and shows the palette's page.
inline void showPalette(QQuickView& view, qorvid::palette::PaletteInterface& interface, long long now)
{
    interface.store().setData(compiledInData(), now);
    interface.install(*view.engine(), {QStringLiteral("http://127.0.0.1:9"), QStringLiteral(":/qorvid/assets")});
    view.setColor(Qt::transparent);
    view.setSource(QUrl(QStringLiteral("qrc:/Qorvid/Palette/Main.qml")));
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) throw std::runtime_error("the palette window was never shown");
}

// Real key presses into the view, each followed by a short wait for the bindings they start.
inline void typeText(QQuickView& view, const std::string& text)
{
    for (const char c : text) QTest::keyClick(&view, c);
    QTest::qWait(20);
}

inline void pressKey(QQuickView& view, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(&view, key, modifiers);
    QTest::qWait(20);
}

namespace view_detail {
// Walks the visual tree (list delegates have no QObject parent) through shown items only, keeping those
// inside the area their clipping ancestors leave visible.
inline void collectVisible(QQuickItem* item, const QString& objectName, QRectF visibleArea, std::vector<QQuickItem*>& found)
{
    if (!item->isVisible() || item->opacity() <= 0) return;
    const QRectF box = item->mapRectToScene(item->boundingRect());
    if (item->clip()) visibleArea = visibleArea.intersected(box);
    if (item->objectName() == objectName && box.intersects(visibleArea)) found.push_back(item);
    for (QQuickItem* child : item->childItems()) collectVisible(child, objectName, visibleArea, found);
}
} // namespace view_detail

// The items of this object name a player can see in the window, top to bottom.
inline std::vector<QQuickItem*> visibleItems(QQuickView& view, const QString& objectName)
{
    std::vector<QQuickItem*> found;
    view_detail::collectVisible(view.contentItem(), objectName, QRectF(0, 0, view.width(), view.height()), found);
    std::stable_sort(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) {
        return a->mapToScene({0, 0}).y() < b->mapToScene({0, 0}).y();
    });
    return found;
}

// A property (the text by default) of each visible item of this object name, top to bottom.
inline std::vector<std::string> visibleTexts(QQuickView& view, const QString& objectName, const char* property = "text")
{
    std::vector<std::string> texts;
    for (QQuickItem* item : visibleItems(view, objectName)) texts.push_back(item->property(property).toString().toStdString());
    return texts;
}

// Keeps a picture of the window as <test output>/<name>.png, for a person to look at.
inline void keepPicture(QQuickView& view, const std::string& name)
{
    const QString dir = QStringLiteral(QORVID_TEST_OUTPUT_DIR);
    QDir().mkpath(dir);
    view.grabWindow().save(dir + u'/' + QString::fromStdString(name) + QStringLiteral(".png"));
}

} // namespace palette_test
