#include "lib/hotkey/x11_keyboard_map.h"

#include <X11/keysym.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace qorvid::host {

namespace {
struct KeySymbol {
    Qt::Key key;
    xcb_keysym_t keysym;
};

// Keys outside the runs of letters, digits and function keys.
constexpr std::array keySymbols{
    KeySymbol{Qt::Key_Space, XK_space},           KeySymbol{Qt::Key_Tab, XK_Tab},
    KeySymbol{Qt::Key_Return, XK_Return},         KeySymbol{Qt::Key_Escape, XK_Escape},
    KeySymbol{Qt::Key_Backspace, XK_BackSpace},   KeySymbol{Qt::Key_Delete, XK_Delete},
    KeySymbol{Qt::Key_Insert, XK_Insert},         KeySymbol{Qt::Key_Home, XK_Home},
    KeySymbol{Qt::Key_End, XK_End},               KeySymbol{Qt::Key_PageUp, XK_Prior},
    KeySymbol{Qt::Key_PageDown, XK_Next},         KeySymbol{Qt::Key_Up, XK_Up},
    KeySymbol{Qt::Key_Down, XK_Down},             KeySymbol{Qt::Key_Left, XK_Left},
    KeySymbol{Qt::Key_Right, XK_Right},           KeySymbol{Qt::Key_Minus, XK_minus},
    KeySymbol{Qt::Key_Equal, XK_equal},           KeySymbol{Qt::Key_Comma, XK_comma},
    KeySymbol{Qt::Key_Period, XK_period},         KeySymbol{Qt::Key_Slash, XK_slash},
    KeySymbol{Qt::Key_Backslash, XK_backslash},   KeySymbol{Qt::Key_Semicolon, XK_semicolon},
    KeySymbol{Qt::Key_Apostrophe, XK_apostrophe}, KeySymbol{Qt::Key_BracketLeft, XK_bracketleft},
    KeySymbol{Qt::Key_BracketRight, XK_bracketright}, KeySymbol{Qt::Key_QuoteLeft, XK_grave},
};

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;
} // namespace

xcb_keysym_t keysymOf(Qt::Key key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return XK_a + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return XK_0 + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return XK_F1 + (key - Qt::Key_F1);
    for (const KeySymbol& entry : keySymbols)
        if (entry.key == key) return entry.keysym;
    return XK_VoidSymbol;
}

KeyboardMap KeyboardMap::query(xcb_connection_t* connection)
{
    KeyboardMap map;
    const xcb_setup_t* setup = xcb_get_setup(connection);
    map.minKeycode_ = setup->min_keycode;
    const auto count = static_cast<uint8_t>(setup->max_keycode - setup->min_keycode + 1);
    const auto keyboardCookie = xcb_get_keyboard_mapping(connection, setup->min_keycode, count);
    const auto modifierCookie = xcb_get_modifier_mapping(connection);

    if (ReplyPtr<xcb_get_keyboard_mapping_reply_t> reply{
            xcb_get_keyboard_mapping_reply(connection, keyboardCookie, nullptr), &std::free}) {
        map.keysymsPerKeycode_ = reply->keysyms_per_keycode;
        const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(reply.get());
        map.keysyms_.assign(keysyms, keysyms + xcb_get_keyboard_mapping_keysyms_length(reply.get()));
    }
    if (ReplyPtr<xcb_get_modifier_mapping_reply_t> reply{
            xcb_get_modifier_mapping_reply(connection, modifierCookie, nullptr), &std::free}) {
        map.keycodesPerModifier_ = reply->keycodes_per_modifier;
        const xcb_keycode_t* keycodes = xcb_get_modifier_mapping_keycodes(reply.get());
        map.modifierKeycodes_.assign(keycodes, keycodes + xcb_get_modifier_mapping_keycodes_length(reply.get()));
    }
    return map;
}

std::optional<xcb_keycode_t> KeyboardMap::keycodeOf(xcb_keysym_t keysym) const
{
    if (keysymsPerKeycode_ <= 0) return std::nullopt;
    const std::size_t keycodeCount = keysyms_.size() / static_cast<std::size_t>(keysymsPerKeycode_);
    // The unshifted column first, so a key is found where it is typed without Shift.
    for (int column = 0; column < keysymsPerKeycode_; ++column)
        for (std::size_t index = 0; index < keycodeCount; ++index)
            if (keysyms_[index * static_cast<std::size_t>(keysymsPerKeycode_) + static_cast<std::size_t>(column)] == keysym)
                return static_cast<xcb_keycode_t>(minKeycode_ + index);
    return std::nullopt;
}

uint16_t KeyboardMap::modifierMaskOf(xcb_keysym_t keysym, uint16_t fallback) const
{
    const auto keycode = keycodeOf(keysym);
    if (!keycode || keycodesPerModifier_ <= 0) return fallback;
    for (std::size_t index = 0; index < modifierKeycodes_.size(); ++index)
        if (modifierKeycodes_[index] == *keycode)
            return static_cast<uint16_t>(1u << (index / static_cast<std::size_t>(keycodesPerModifier_)));
    return fallback;
}

} // namespace qorvid::host
