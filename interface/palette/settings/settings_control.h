#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace qorvid::palette {

// The settings view's controls in the order the keyboard walks them (top to bottom, left to right);
// QML reads them as SettingsControl.UpdateData, ….
namespace SettingsControls {
Q_NAMESPACE
QML_NAMED_ELEMENT(SettingsControl)
enum class Control { None = -1, StartAtLogin, UpdateData, GameArt, GameLanguage, ClearLocalData, Placement, HideOnFocusLoss };
Q_ENUM_NS(Control)
} // namespace SettingsControls
using SettingsControl = SettingsControls::Control;

// The control `step` places after `from` (before it when negative), wrapping at both ends; from None,
// a step forward lands on the first control and a step back on the last.
SettingsControl steppedControl(SettingsControl from, int step);

} // namespace qorvid::palette
