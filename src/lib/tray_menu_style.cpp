#include "lib/tray_menu_style.h"

#include "data/named_colors.h"

namespace qorvid::host {

namespace {
QString hex(std::string_view color) { return QString::fromLatin1(color.data(), static_cast<qsizetype>(color.size())); }
} // namespace

QString trayMenuStyleSheet()
{
    return QStringLiteral("QMenu { background: %1; color: %2; border: 1px solid %3; padding: 4px; }"
                          "QMenu::item { padding: 6px 24px 6px 12px; border-radius: 6px; }"
                          "QMenu::item:selected { background: %4; color: %5; }"
                          "QMenu::separator { height: 1px; background: %3; margin: 4px 6px; }")
        .arg(hex(colors::slate900), hex(colors::slate200), hex(colors::slate700), hex(colors::slate800),
             hex(colors::white));
}

} // namespace qorvid::host
