#include "lib/hotkey/accelerator.h"

#include <algorithm>
#include <array>
#include <optional>

namespace qorvid::host {

namespace {
struct ModifierName {
    std::string_view name; // lower case
    Accelerator::Modifier modifier;
};

// Command means the Super key on the platforms Qorvid runs on, so CommandOrControl is Control.
constexpr std::array modifierNames{
    ModifierName{"commandorcontrol", Accelerator::Control}, ModifierName{"commandorctrl", Accelerator::Control},
    ModifierName{"cmdorcontrol", Accelerator::Control},     ModifierName{"cmdorctrl", Accelerator::Control},
    ModifierName{"control", Accelerator::Control},          ModifierName{"ctrl", Accelerator::Control},
    ModifierName{"command", Accelerator::Super},            ModifierName{"cmd", Accelerator::Super},
    ModifierName{"super", Accelerator::Super},              ModifierName{"meta", Accelerator::Super},
    ModifierName{"alt", Accelerator::Alt},                  ModifierName{"option", Accelerator::Alt},
    ModifierName{"shift", Accelerator::Shift},
};

// The order and names of modifiers in canonical text.
struct ModifierLabel {
    Accelerator::Modifier modifier;
    std::string_view label;
};
constexpr std::array modifierLabels{
    ModifierLabel{Accelerator::Control, "Ctrl"},
    ModifierLabel{Accelerator::Alt, "Alt"},
    ModifierLabel{Accelerator::Shift, "Shift"},
    ModifierLabel{Accelerator::Super, "Super"},
};

struct KeyName {
    std::string_view name; // the first name of a key is its canonical one
    Qt::Key key;
};

// Keys other than letters, digits and function keys. Punctuation is the unshifted key of a US layout.
constexpr std::array keyNames{
    KeyName{"Space", Qt::Key_Space},         KeyName{"Tab", Qt::Key_Tab},
    KeyName{"Enter", Qt::Key_Return},        KeyName{"Return", Qt::Key_Return},
    KeyName{"Escape", Qt::Key_Escape},       KeyName{"Esc", Qt::Key_Escape},
    KeyName{"Backspace", Qt::Key_Backspace}, KeyName{"Delete", Qt::Key_Delete},
    KeyName{"Insert", Qt::Key_Insert},       KeyName{"Home", Qt::Key_Home},
    KeyName{"End", Qt::Key_End},             KeyName{"PageUp", Qt::Key_PageUp},
    KeyName{"PageDown", Qt::Key_PageDown},   KeyName{"Up", Qt::Key_Up},
    KeyName{"ArrowUp", Qt::Key_Up},          KeyName{"Down", Qt::Key_Down},
    KeyName{"ArrowDown", Qt::Key_Down},      KeyName{"Left", Qt::Key_Left},
    KeyName{"ArrowLeft", Qt::Key_Left},      KeyName{"Right", Qt::Key_Right},
    KeyName{"ArrowRight", Qt::Key_Right},    KeyName{"Minus", Qt::Key_Minus},
    KeyName{"-", Qt::Key_Minus},             KeyName{"Equal", Qt::Key_Equal},
    KeyName{"=", Qt::Key_Equal},             KeyName{"Comma", Qt::Key_Comma},
    KeyName{",", Qt::Key_Comma},             KeyName{"Period", Qt::Key_Period},
    KeyName{".", Qt::Key_Period},            KeyName{"Slash", Qt::Key_Slash},
    KeyName{"/", Qt::Key_Slash},             KeyName{"Backslash", Qt::Key_Backslash},
    KeyName{"\\", Qt::Key_Backslash},        KeyName{"Semicolon", Qt::Key_Semicolon},
    KeyName{";", Qt::Key_Semicolon},         KeyName{"Quote", Qt::Key_Apostrophe},
    KeyName{"'", Qt::Key_Apostrophe},        KeyName{"BracketLeft", Qt::Key_BracketLeft},
    KeyName{"[", Qt::Key_BracketLeft},       KeyName{"BracketRight", Qt::Key_BracketRight},
    KeyName{"]", Qt::Key_BracketRight},      KeyName{"Backquote", Qt::Key_QuoteLeft},
    KeyName{"`", Qt::Key_QuoteLeft},
};

constexpr int functionKeyCount = 24;

char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

std::optional<Accelerator::Modifier> modifierNamed(std::string_view name)
{
    for (const ModifierName& entry : modifierNames)
        if (equalsIgnoringCase(name, entry.name)) return entry.modifier;
    return std::nullopt;
}

std::optional<int> functionKeyNumber(std::string_view name)
{
    if (name.size() < 2 || name.size() > 3 || lowerAscii(name[0]) != 'f') return std::nullopt;
    int number = 0;
    for (const char digit : name.substr(1)) {
        if (digit < '0' || digit > '9') return std::nullopt;
        number = number * 10 + (digit - '0');
    }
    if (name[1] == '0' || number < 1 || number > functionKeyCount) return std::nullopt;
    return number;
}

std::optional<Qt::Key> keyNamed(std::string_view name)
{
    if (name.size() == 1) {
        const char c = lowerAscii(name[0]);
        if (c >= 'a' && c <= 'z') return static_cast<Qt::Key>(Qt::Key_A + (c - 'a'));
        if (c >= '0' && c <= '9') return static_cast<Qt::Key>(Qt::Key_0 + (c - '0'));
    }
    if (const auto number = functionKeyNumber(name)) return static_cast<Qt::Key>(Qt::Key_F1 + (*number - 1));
    for (const KeyName& entry : keyNames)
        if (equalsIgnoringCase(name, entry.name)) return entry.key;
    return std::nullopt;
}

std::string keyLabel(Qt::Key key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return std::string(1, static_cast<char>('A' + (key - Qt::Key_A)));
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return std::string(1, static_cast<char>('0' + (key - Qt::Key_0)));
    if (key >= Qt::Key_F1 && key < Qt::Key_F1 + functionKeyCount) {
        std::string label = "F";
        return label.append(std::to_string(key - Qt::Key_F1 + 1));
    }
    for (const KeyName& entry : keyNames)
        if (entry.key == key) return std::string(entry.name);
    return "?";
}

std::string quoted(std::string_view text)
{
    std::string result = "\"";
    result.append(text).push_back('"');
    return result;
}
} // namespace

data::Result<Accelerator> parseAccelerator(std::string_view text)
{
    using Outcome = data::Result<Accelerator>;
    if (text.empty()) return Outcome::failure("the shortcut is empty");

    Accelerator accelerator;
    std::string_view keyPart;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('+', start), text.size());
        const std::string_view part = text.substr(start, end - start);
        start = end + 1;
        if (part.empty()) return Outcome::failure("the shortcut " + quoted(text) + " has an empty part");
        if (const auto modifier = modifierNamed(part)) {
            if (!keyPart.empty())
                return Outcome::failure("the modifier " + quoted(part) + " comes after the key " + quoted(keyPart));
            accelerator.modifiers |= *modifier;
            continue;
        }
        const auto key = keyNamed(part);
        if (!key) return Outcome::failure("unknown key name " + quoted(part));
        if (!keyPart.empty())
            return Outcome::failure("the shortcut " + quoted(text) + " has two main keys, " + quoted(keyPart)
                                    + " and " + quoted(part));
        keyPart = part;
        accelerator.key = *key;
    }
    if (keyPart.empty()) return Outcome::failure("the shortcut " + quoted(text) + " has no main key");
    return Outcome::success(accelerator);
}

std::string describe(const Accelerator& accelerator)
{
    std::string text;
    for (const ModifierLabel& entry : modifierLabels)
        if (accelerator.modifiers & entry.modifier) text.append(entry.label).append("+");
    return text + keyLabel(accelerator.key);
}

} // namespace qorvid::host
