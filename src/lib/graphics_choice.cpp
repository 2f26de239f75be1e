#include "lib/graphics_choice.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtGlobal>

#include <cstdio>

namespace qorvid::host {

namespace {
constexpr char rendererVariable[] = "QORVID_RENDERER";
} // namespace

GraphicsChoice chooseGraphics(const EnvironmentLookup& environment)
{
    GraphicsChoice choice;
    const std::optional<QString> asked = environment(rendererVariable);
    if (asked && *asked == QLatin1String("hardware")) return choice;
    if (asked && !asked->isEmpty() && *asked != QLatin1String("software"))
        choice.warning = QStringLiteral("qorvid: %1=%2 is neither \"software\" nor \"hardware\"; using software")
                             .arg(QLatin1String(rendererVariable), *asked);
    choice.softwareRenderer = !environment("QT_QUICK_BACKEND") && !environment("QSG_RHI_BACKEND");
    choice.noXcbOpenGl = choice.softwareRenderer && !environment("QT_XCB_GL_INTEGRATION");
    return choice;
}

void applyGraphicsChoice()
{
    const GraphicsChoice choice = chooseGraphics([](const char* name) -> std::optional<QString> {
        if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
        return qEnvironmentVariable(name);
    });
    if (!choice.warning.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(choice.warning));
    if (choice.softwareRenderer) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    if (choice.noXcbOpenGl) qputenv("QT_XCB_GL_INTEGRATION", "none");
}

} // namespace qorvid::host
