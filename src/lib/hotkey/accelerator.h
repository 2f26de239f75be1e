#pragma once

#include "data/result.h"

#include <Qt>

#include <string>
#include <string_view>

namespace qorvid::host {

// A system-wide key combination: modifiers held with one main key. Platform backends map it to their
// own key codes.
struct Accelerator {
    enum Modifier : unsigned {
        Control = 1u << 0,
        Shift = 1u << 1,
        Alt = 1u << 2,
        Super = 1u << 3, // the Windows or Command key
    };

    unsigned modifiers = 0;
    Qt::Key key = Qt::Key_unknown;

    friend bool operator==(const Accelerator&, const Accelerator&) = default;
};

// Parses accelerator text: modifier names and one key name joined by "+", modifiers first, names in any
// case ("CommandOrControl+Shift+I", "ctrl+alt+f5"). Refuses an empty text, an empty part, an unknown
// name, a modifier after the key, a missing key or a second key, with the reason.
data::Result<Accelerator> parseAccelerator(std::string_view text);

// The combination in canonical form, for messages: "Ctrl+Shift+I".
std::string describe(const Accelerator& accelerator);

} // namespace qorvid::host
