#pragma once

#include <Qt>

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace qorvid::host {

// The X keysym of one of the accelerator keys (the unshifted symbol: "i" for the I key).
xcb_keysym_t keysymOf(Qt::Key key);

// A snapshot of the X server's keyboard: which key code produces a keysym, and which modifier bit a
// modifier key (Alt, Super, Num Lock) sets. Queried when a combination is registered, so a changed
// layout is picked up at the next registration.
class KeyboardMap {
public:
    static KeyboardMap query(xcb_connection_t* connection);

    std::optional<xcb_keycode_t> keycodeOf(xcb_keysym_t keysym) const;

    // The modifier bit (XCB_MOD_MASK_*) set by the key producing `keysym`, or `fallback` when no
    // modifier holds that key.
    uint16_t modifierMaskOf(xcb_keysym_t keysym, uint16_t fallback) const;

private:
    xcb_keycode_t minKeycode_ = 0;
    int keysymsPerKeycode_ = 0;
    std::vector<xcb_keysym_t> keysyms_; // keysymsPerKeycode_ per key code, from minKeycode_
    int keycodesPerModifier_ = 0;
    std::vector<xcb_keycode_t> modifierKeycodes_; // keycodesPerModifier_ for each of the 8 modifiers
};

} // namespace qorvid::host
