#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace qorvid::host {

// How the windows are drawn. By default Qt Quick's software renderer, and on X11 without Qt's OpenGL
// probe (which otherwise keeps Mesa and LLVM resident even for the software renderer): the palette is a
// small window over a running game, so it starts faster, holds far less memory and leaves the GPU to the
// game. QORVID_RENDERER=hardware gives Qt's own choice (OpenGL, Direct3D...). A renderer or X11 GL
// integration the player set in Qt's own variables (QT_QUICK_BACKEND, QSG_RHI_BACKEND,
// QT_XCB_GL_INTEGRATION) is kept.
struct GraphicsChoice {
    bool softwareRenderer = false;
    bool noXcbOpenGl = false; // QT_XCB_GL_INTEGRATION=none
    QString warning;          // an unknown QORVID_RENDERER, for standard error
};

// The variable's value, or nothing when it is not set.
using EnvironmentLookup = std::function<std::optional<QString>(const char* name)>;

GraphicsChoice chooseGraphics(const EnvironmentLookup& environment);

// The choice for this process's environment, applied; before the application object is built.
void applyGraphicsChoice();

} // namespace qorvid::host
