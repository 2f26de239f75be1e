// Global hotkeys on Windows: RegisterHotKey on the main thread's message queue, and WM_HOTKEY picked
// out of Qt's message stream by a native event filter. No-repeat registration keeps a held combination
// from repeating. Windows reports only the press of a hotkey, never its release.
#include "lib/hotkey/hotkey_backend.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>

#include <windows.h>

#include <algorithm>
#include <array>
#include <vector>

namespace qorvid::host {

namespace {
struct VirtualKey {
    Qt::Key key;
    UINT code;
};

// Keys outside the runs of letters, digits and function keys; punctuation as on a US layout.
constexpr std::array virtualKeys{
    VirtualKey{Qt::Key_Space, VK_SPACE},         VirtualKey{Qt::Key_Tab, VK_TAB},
    VirtualKey{Qt::Key_Return, VK_RETURN},       VirtualKey{Qt::Key_Escape, VK_ESCAPE},
    VirtualKey{Qt::Key_Backspace, VK_BACK},      VirtualKey{Qt::Key_Delete, VK_DELETE},
    VirtualKey{Qt::Key_Insert, VK_INSERT},       VirtualKey{Qt::Key_Home, VK_HOME},
    VirtualKey{Qt::Key_End, VK_END},             VirtualKey{Qt::Key_PageUp, VK_PRIOR},
    VirtualKey{Qt::Key_PageDown, VK_NEXT},       VirtualKey{Qt::Key_Up, VK_UP},
    VirtualKey{Qt::Key_Down, VK_DOWN},           VirtualKey{Qt::Key_Left, VK_LEFT},
    VirtualKey{Qt::Key_Right, VK_RIGHT},         VirtualKey{Qt::Key_Minus, VK_OEM_MINUS},
    VirtualKey{Qt::Key_Equal, VK_OEM_PLUS},      VirtualKey{Qt::Key_Comma, VK_OEM_COMMA},
    VirtualKey{Qt::Key_Period, VK_OEM_PERIOD},   VirtualKey{Qt::Key_Slash, VK_OEM_2},
    VirtualKey{Qt::Key_Backslash, VK_OEM_5},     VirtualKey{Qt::Key_Semicolon, VK_OEM_1},
    VirtualKey{Qt::Key_Apostrophe, VK_OEM_7},    VirtualKey{Qt::Key_BracketLeft, VK_OEM_4},
    VirtualKey{Qt::Key_BracketRight, VK_OEM_6},  VirtualKey{Qt::Key_QuoteLeft, VK_OEM_3},
};

UINT virtualKeyOf(Qt::Key key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return VK_F1 + (key - Qt::Key_F1);
    for (const VirtualKey& entry : virtualKeys)
        if (entry.key == key) return entry.code;
    return 0;
}

// MOD_NOREPEAT (Windows 7 and later), spelled out so the build does not hang on the _WIN32_WINNT it sees.
constexpr UINT noRepeat = 0x4000;

UINT modifiersOf(const Accelerator& accelerator)
{
    UINT modifiers = noRepeat;
    if (accelerator.modifiers & Accelerator::Control) modifiers |= MOD_CONTROL;
    if (accelerator.modifiers & Accelerator::Shift) modifiers |= MOD_SHIFT;
    if (accelerator.modifiers & Accelerator::Alt) modifiers |= MOD_ALT;
    if (accelerator.modifiers & Accelerator::Super) modifiers |= MOD_WIN;
    return modifiers;
}

std::string systemReason(DWORD error)
{
    return qt_error_string(static_cast<int>(error)).toStdString();
}

class Win32HotkeyBackend final : public HotkeyBackend, public QAbstractNativeEventFilter {
public:
    explicit Win32HotkeyBackend(KeyHandler onKey) : onKey_(std::move(onKey))
    {
        qGuiApp->installNativeEventFilter(this);
    }

    ~Win32HotkeyBackend() override
    {
        qGuiApp->removeNativeEventFilter(this);
        for (const Registration& registration : registrations_) UnregisterHotKey(nullptr, registration.id);
    }

    data::Result<void> registerHotkey(const Accelerator& accelerator) override
    {
        using Done = data::Result<void>;
        const UINT key = virtualKeyOf(accelerator.key);
        if (key == 0) return Done::failure("no key of this keyboard types " + describe(accelerator));
        const int id = nextId_++;
        if (!RegisterHotKey(nullptr, id, modifiersOf(accelerator), key)) {
            const DWORD error = GetLastError();
            if (error == ERROR_HOTKEY_ALREADY_REGISTERED)
                return Done::failure(describe(accelerator) + " is already taken by another program");
            return Done::failure("Windows refused " + describe(accelerator) + ": " + systemReason(error));
        }
        registrations_.push_back({accelerator, id});
        return Done::success();
    }

    data::Result<void> unregisterHotkey(const Accelerator& accelerator) override
    {
        using Done = data::Result<void>;
        const auto found = std::find_if(registrations_.begin(), registrations_.end(),
                                        [&](const Registration& r) { return r.accelerator == accelerator; });
        if (found == registrations_.end()) return Done::failure(describe(accelerator) + " is not registered");
        const bool released = UnregisterHotKey(nullptr, found->id);
        const DWORD error = GetLastError();
        registrations_.erase(found);
        if (!released) return Done::failure(systemReason(error));
        return Done::success();
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "windows_generic_MSG") return false;
        const MSG* msg = static_cast<const MSG*>(message);
        if (msg->message != WM_HOTKEY || msg->hwnd != nullptr) return false;
        const auto found = std::find_if(registrations_.begin(), registrations_.end(),
                                        [&](const Registration& r) { return r.id == static_cast<int>(msg->wParam); });
        if (found == registrations_.end()) return false;
        onKey_(found->accelerator, KeyState::Pressed);
        return true;
    }

private:
    struct Registration {
        Accelerator accelerator;
        int id;
    };

    KeyHandler onKey_;
    std::vector<Registration> registrations_;
    int nextId_ = 1;
};
} // namespace

std::unique_ptr<HotkeyBackend> createHotkeyBackend(HotkeyBackend::KeyHandler onKey)
{
    return std::make_unique<Win32HotkeyBackend>(std::move(onKey));
}

} // namespace qorvid::host
