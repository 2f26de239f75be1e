#pragma once

#include "palette/keys/palette_keys.h"

#include <QString>

#include <cstdint>

namespace qorvid::palette {

// A Qt key event as the keyboard map sees it. Letters keep their physical position under Alt (Alt+H/J/K/L
// are found by the key's native scan code, whatever the layout makes of them: X11 key codes, Windows
// scan codes, Apple virtual key codes); Ctrl and Cmd are told apart (on Apple platforms Qt reports Cmd as
// Control and Control as Meta).
KeyPress keyPressOf(int qtKey, int qtModifiers, std::uint32_t nativeScanCode);

// Whether a key event types a character: one printable character, without Ctrl, Cmd or Alt.
bool typesCharacter(int qtModifiers, const QString& text);

} // namespace qorvid::palette
