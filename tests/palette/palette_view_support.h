#pragma once

// What the palette's window tests share: the palette's page in a view of its own, on the compiled-in data.

#include "palette/palette_interface.h"
#include "tests/palette/palette_test_support.h"

#include <QQuickView>
#include <QTest>

#include <stdexcept>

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

} // namespace palette_test
