// Global hotkeys on X11: passive key grabs on the root window through Qt's own xcb connection, with
// the key events picked out of Qt's event stream by a native event filter.
#include "lib/hotkey/hotkey_backend.h"
#include "lib/hotkey/unavailable_hotkey_backend.h"
#include "lib/hotkey/x11_keyboard_map.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <X11/keysym.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace qorvid::host {

namespace {
constexpr uint8_t badAccess = 10; // X error: the combination is grabbed by another client
constexpr uint16_t modifierBits = 0xff; // Shift, Lock, Control, Mod1 to Mod5; the rest are mouse buttons

// Where the server's modifier map says nothing, the usual assignment.
constexpr uint16_t usualAltMask = XCB_MOD_MASK_1;
constexpr uint16_t usualNumLockMask = XCB_MOD_MASK_2;
constexpr uint16_t usualSuperMask = XCB_MOD_MASK_4;

struct Grab {
    Accelerator accelerator;
    xcb_keycode_t keycode = 0;
    uint16_t modifiers = 0;   // as the server sees them, without lock keys
    uint16_t lockMask = 0;    // Num Lock | Caps Lock: either may be on when the combination is pressed

    std::array<uint16_t, 4> variants() const
    {
        const uint16_t numLock = lockMask & ~XCB_MOD_MASK_LOCK;
        return {modifiers, static_cast<uint16_t>(modifiers | numLock),
                static_cast<uint16_t>(modifiers | XCB_MOD_MASK_LOCK), static_cast<uint16_t>(modifiers | lockMask)};
    }

    bool matches(xcb_keycode_t pressed, uint16_t state) const
    {
        return pressed == keycode && (state & modifierBits & ~lockMask) == modifiers;
    }
};

class X11HotkeyBackend final : public HotkeyBackend, public QAbstractNativeEventFilter {
public:
    X11HotkeyBackend(xcb_connection_t* connection, KeyHandler onKey)
        : connection_(connection), root_(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root),
          onKey_(std::move(onKey))
    {
        qGuiApp->installNativeEventFilter(this);
    }

    ~X11HotkeyBackend() override
    {
        qGuiApp->removeNativeEventFilter(this);
        for (const Grab& grab : grabs_) ungrab(grab);
        xcb_flush(connection_);
    }

    data::Result<void> registerHotkey(const Accelerator& accelerator) override
    {
        const auto resolved = resolve(accelerator);
        if (!resolved.ok()) return data::Result<void>::failure(resolved.error());
        const Grab& grab = resolved.value();

        std::array<xcb_void_cookie_t, 4> cookies{};
        const auto variants = grab.variants();
        for (std::size_t index = 0; index < variants.size(); ++index)
            // owner_events false: while the grab is active every key event comes on the root window,
            // even when one of Qorvid's own windows has the focus.
            cookies[index] = xcb_grab_key_checked(connection_, 0, root_, variants[index], grab.keycode,
                                                  XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        std::optional<std::string> refusal;
        for (const xcb_void_cookie_t cookie : cookies) {
            xcb_generic_error_t* error = xcb_request_check(connection_, cookie);
            if (error && !refusal) refusal = refusalReason(accelerator, error->error_code);
            std::free(error);
        }
        if (refusal) {
            ungrab(grab); // the variants that were granted
            xcb_flush(connection_);
            return data::Result<void>::failure(*refusal);
        }
        grabs_.push_back(grab);
        return data::Result<void>::success();
    }

    data::Result<void> unregisterHotkey(const Accelerator& accelerator) override
    {
        const auto found = std::find_if(grabs_.begin(), grabs_.end(),
                                        [&](const Grab& grab) { return grab.accelerator == accelerator; });
        if (found == grabs_.end()) return data::Result<void>::failure(describe(accelerator) + " is not registered");
        ungrab(*found);
        xcb_flush(connection_);
        if (held_ && held_->accelerator == accelerator) held_.reset();
        grabs_.erase(found);
        return data::Result<void>::success();
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const uint8_t type = event->response_type & ~0x80;
        if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) return false;
        const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
        return type == XCB_KEY_PRESS ? onPress(*key) : onRelease(*key);
    }

private:
    data::Result<Grab> resolve(const Accelerator& accelerator) const
    {
        const KeyboardMap keyboard = KeyboardMap::query(connection_);
        const auto keycode = keyboard.keycodeOf(keysymOf(accelerator.key));
        if (!keycode) return data::Result<Grab>::failure("no key of this keyboard types " + describe(accelerator));
        Grab grab{accelerator, *keycode, 0,
                  static_cast<uint16_t>(keyboard.modifierMaskOf(XK_Num_Lock, usualNumLockMask) | XCB_MOD_MASK_LOCK)};
        if (accelerator.modifiers & Accelerator::Control) grab.modifiers |= XCB_MOD_MASK_CONTROL;
        if (accelerator.modifiers & Accelerator::Shift) grab.modifiers |= XCB_MOD_MASK_SHIFT;
        if (accelerator.modifiers & Accelerator::Alt) grab.modifiers |= keyboard.modifierMaskOf(XK_Alt_L, usualAltMask);
        if (accelerator.modifiers & Accelerator::Super)
            grab.modifiers |= keyboard.modifierMaskOf(XK_Super_L, usualSuperMask);
        return data::Result<Grab>::success(grab);
    }

    static std::string refusalReason(const Accelerator& accelerator, uint8_t errorCode)
    {
        if (errorCode == badAccess) return describe(accelerator) + " is already taken by another program";
        return "the X server refused " + describe(accelerator) + " (X error " + std::to_string(errorCode) + ")";
    }

    void ungrab(const Grab& grab)
    {
        for (const uint16_t variant : grab.variants()) xcb_ungrab_key(connection_, grab.keycode, root_, variant);
    }

    // Holding keys down repeats the press: either as more presses (detectable auto-repeat) or as
    // release-press pairs with one timestamp. Only the first press of a hold is reported.
    bool onPress(const xcb_key_press_event_t& event)
    {
        if (event.event != root_) return false; // typed into a window of ours, not a grabbed combination
        const auto grab = std::find_if(grabs_.begin(), grabs_.end(),
                                       [&](const Grab& candidate) { return candidate.matches(event.detail, event.state); });
        if (grab == grabs_.end()) return false;
        const bool repeat = (held_ && held_->keycode == event.detail)
            || (lastRelease_.keycode == event.detail && lastRelease_.time == event.time);
        held_ = *grab;
        if (!repeat) onKey_(grab->accelerator, KeyState::Pressed);
        return true;
    }

    // A release is matched by key code alone: the modifiers may already be up.
    bool onRelease(const xcb_key_release_event_t& event)
    {
        if (!held_ || held_->keycode != event.detail) return false;
        const Accelerator released = held_->accelerator;
        held_.reset();
        lastRelease_ = {event.detail, event.time};
        onKey_(released, KeyState::Released);
        return true;
    }

    struct Release {
        xcb_keycode_t keycode = 0;
        xcb_timestamp_t time = 0;
    };

    xcb_connection_t* connection_;
    xcb_window_t root_;
    KeyHandler onKey_;
    std::vector<Grab> grabs_;
    std::optional<Grab> held_;
    Release lastRelease_;
};
} // namespace

std::unique_ptr<HotkeyBackend> createHotkeyBackend(HotkeyBackend::KeyHandler onKey)
{
    // The offscreen platform answers to the X11 interface too, without a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return std::make_unique<UnavailableHotkeyBackend>("global hotkeys need an X11 display, and Qt runs on \""
                                                          + QGuiApplication::platformName().toStdString() + "\"");
    return std::make_unique<X11HotkeyBackend>(x11->connection(), std::move(onKey));
}

} // namespace qorvid::host
