#include "palette/settings/settings_control.h"

namespace qorvid::palette {

SettingsControl steppedControl(SettingsControl from, int step)
{
    constexpr int count = static_cast<int>(SettingsControl::HideOnFocusLoss) + 1;
    if (step == 0) return from;
    const int start = from == SettingsControl::None ? (step > 0 ? -1 : count) : static_cast<int>(from);
    const int next = ((start + step) % count + count) % count;
    return static_cast<SettingsControl>(next);
}

} // namespace qorvid::palette
