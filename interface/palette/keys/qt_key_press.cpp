/*
 * Turns Qt key events into the keyboard map's terms and tells which of them type text. keyPressOf
 * finds the key by its Qt code and then, under Alt, lets the physical position of H, J, K and L
 * override it, since a layout may make another character of Alt and a letter. typesCharacter works
 * from the modifiers and the text alone.
 */
#include "palette/keys/qt_key_press.h"

#include <QString>
#include <Qt>

#include <array>
#include <utility>

namespace qorvid::palette {

namespace {

// Qt reports Shift+Tab as Key_Backtab, and the main and keypad Enter keys as two codes; each pair
// becomes one key here. Codes not in the table give Other.
Key keyOf(int qtKey)
{
    // The size must grow with each added row, or the table does not compile.
    static constexpr std::array<std::pair<int, Key>, 33> table{{
        {Qt::Key_Tab, Key::Tab},         {Qt::Key_Backtab, Key::Tab},     {Qt::Key_Return, Key::Enter},
        {Qt::Key_Enter, Key::Enter},     {Qt::Key_Escape, Key::Escape},   {Qt::Key_Backspace, Key::Backspace},
        {Qt::Key_Up, Key::Up},           {Qt::Key_Down, Key::Down},       {Qt::Key_Left, Key::Left},
        {Qt::Key_Right, Key::Right},     {Qt::Key_Home, Key::Home},       {Qt::Key_End, Key::End},
        {Qt::Key_1, Key::Digit1},        {Qt::Key_2, Key::Digit2},        {Qt::Key_3, Key::Digit3},
        {Qt::Key_4, Key::Digit4},        {Qt::Key_5, Key::Digit5},        {Qt::Key_6, Key::Digit6},
        {Qt::Key_7, Key::Digit7},        {Qt::Key_F, Key::F},             {Qt::Key_K, Key::K},
        {Qt::Key_R, Key::R},             {Qt::Key_C, Key::C},             {Qt::Key_W, Key::W},
        {Qt::Key_N, Key::N},             {Qt::Key_J, Key::J},             {Qt::Key_P, Key::P},
        {Qt::Key_H, Key::H},             {Qt::Key_L, Key::L},             {Qt::Key_D, Key::D},
        {Qt::Key_S, Key::S},             {Qt::Key_Delete, Key::Delete},   {Qt::Key_Space, Key::Space},
    }};
    for (const auto& [qt, key] : table)
        if (qt == qtKey) return key;
    return Key::Other;
}

// The letter of the H, J, K and L key positions by the platform's native key code, or Other.
Key physicalLetter(std::uint32_t scanCode)
{
#if defined(Q_OS_MACOS)
    switch (scanCode) { // kVK_ANSI_*
    case 0x04: return Key::H;
    case 0x26: return Key::J;
    case 0x28: return Key::K;
    case 0x25: return Key::L;
    }
#elif defined(Q_OS_WIN)
    // The same number means different letters by platform: 0x25 is K here and L on macOS, so the
    // tables cannot be merged.
    switch (scanCode) { // set-1 scan codes
    case 0x23: return Key::H;
    case 0x24: return Key::J;
    case 0x25: return Key::K;
    case 0x26: return Key::L;
    }
#else
    // For H, 35 + 8 = 43, where 35 is the 0x23 of the Windows table.
    switch (scanCode) { // X11 key codes (evdev + 8)
    case 43: return Key::H;
    case 44: return Key::J;
    case 45: return Key::K;
    case 46: return Key::L;
    }
#endif
    return Key::Other;
}

} // namespace

KeyPress keyPressOf(int qtKey, int qtModifiers, std::uint32_t nativeScanCode)
{
    KeyPress press;
#if defined(Q_OS_MACOS)
    // Undoes Qt's swap, so `ctrl` means the Control key on every platform, as the list's Ctrl+N
    // and Ctrl+P need.
    press.ctrl = qtModifiers & Qt::MetaModifier;
    press.meta = qtModifiers & Qt::ControlModifier;
#else
    press.ctrl = qtModifiers & Qt::ControlModifier;
    press.meta = qtModifiers & Qt::MetaModifier;
#endif
    press.alt = qtModifiers & Qt::AltModifier;
    // Backtab counts as Shift even without the modifier, or it would walk forward like Tab.
    press.shift = (qtModifiers & Qt::ShiftModifier) || qtKey == Qt::Key_Backtab;
    press.key = keyOf(qtKey);
    // Without Alt the layout's letter stands, so Ctrl+K follows the layout. Under Alt, a position
    // other than these four keeps the key found by its Qt code.
    if (press.alt) {
        if (const Key letter = physicalLetter(nativeScanCode); letter != Key::Other) press.key = letter;
    }
    return press;
}

bool typesCharacter(int qtModifiers, const QString& text)
{
    if (qtModifiers & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier)) return false;
    // Keys such as the arrows bring no text, and front() below needs at least one character.
    if (text.isEmpty() || text.size() > 2) return false;
    const QChar first = text.front();
    return first.isPrint() && (text.size() == 1 || first.isHighSurrogate());
}

} // namespace qorvid::palette
