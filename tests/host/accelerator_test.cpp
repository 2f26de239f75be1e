#include "lib/hotkey/accelerator.h"

#include <gtest/gtest.h>

#include <string>

namespace qorvid::host {
namespace {

struct Accepted {
    const char* text;
    const char* meaning; // the canonical text of what was parsed
};

// Each modifier and key name in its spellings, in any case, in any modifier order.
const Accepted accepted[] = {
    {"CommandOrControl+Shift+I", "Ctrl+Shift+I"},
    {"CmdOrCtrl+Shift+I", "Ctrl+Shift+I"},
    {"commandorcontrol+shift+i", "Ctrl+Shift+I"},
    {"COMMANDORCTRL+SHIFT+I", "Ctrl+Shift+I"},
    {"CmdOrControl+I", "Ctrl+I"},
    {"Shift+Ctrl+I", "Ctrl+Shift+I"},
    {"Control+Alt+Delete", "Ctrl+Alt+Delete"},
    {"Ctrl+Option+F12", "Ctrl+Alt+F12"},
    {"Command+Space", "Super+Space"},
    {"Cmd+Space", "Super+Space"},
    {"Super+Space", "Super+Space"},
    {"Meta+Space", "Super+Space"},
    {"Ctrl+Alt+Shift+Super+K", "Ctrl+Alt+Shift+Super+K"},
    {"Ctrl+Ctrl+K", "Ctrl+K"},
    {"F1", "F1"},
    {"Shift+F24", "Shift+F24"},
    {"Alt+f9", "Alt+F9"},
    {"Ctrl+A", "Ctrl+A"},
    {"Ctrl+z", "Ctrl+Z"},
    {"Ctrl+0", "Ctrl+0"},
    {"Ctrl+9", "Ctrl+9"},
    {"Alt+Tab", "Alt+Tab"},
    {"Alt+Enter", "Alt+Enter"},
    {"Alt+Return", "Alt+Enter"},
    {"Ctrl+Escape", "Ctrl+Escape"},
    {"Ctrl+Esc", "Ctrl+Escape"},
    {"Ctrl+Backspace", "Ctrl+Backspace"},
    {"Ctrl+Insert", "Ctrl+Insert"},
    {"Ctrl+Home", "Ctrl+Home"},
    {"Ctrl+End", "Ctrl+End"},
    {"Ctrl+PageUp", "Ctrl+PageUp"},
    {"Ctrl+pagedown", "Ctrl+PageDown"},
    {"Ctrl+Up", "Ctrl+Up"},
    {"Ctrl+ArrowUp", "Ctrl+Up"},
    {"Ctrl+Down", "Ctrl+Down"},
    {"Ctrl+ArrowDown", "Ctrl+Down"},
    {"Ctrl+Left", "Ctrl+Left"},
    {"Ctrl+ArrowLeft", "Ctrl+Left"},
    {"Ctrl+Right", "Ctrl+Right"},
    {"Ctrl+ArrowRight", "Ctrl+Right"},
    {"Ctrl+-", "Ctrl+Minus"},
    {"Ctrl+Minus", "Ctrl+Minus"},
    {"Ctrl+=", "Ctrl+Equal"},
    {"Ctrl+,", "Ctrl+Comma"},
    {"Ctrl+.", "Ctrl+Period"},
    {"Ctrl+/", "Ctrl+Slash"},
    {"Ctrl+\\", "Ctrl+Backslash"},
    {"Ctrl+;", "Ctrl+Semicolon"},
    {"Ctrl+'", "Ctrl+Quote"},
    {"Ctrl+[", "Ctrl+BracketLeft"},
    {"Ctrl+]", "Ctrl+BracketRight"},
    {"Ctrl+`", "Ctrl+Backquote"},
    {"Ctrl+backquote", "Ctrl+Backquote"},
};

TEST(AcceleratorParser, AcceptsModifierAndKeyNames)
{
    for (const Accepted& c : accepted) {
        SCOPED_TRACE(c.text);
        const auto parsed = parseAccelerator(c.text);
        ASSERT_TRUE(parsed.ok()) << parsed.error();
        EXPECT_EQ(describe(parsed.value()), c.meaning);
    }
}

TEST(AcceleratorParser, DefaultShortcutIsControlShiftI)
{
    const auto parsed = parseAccelerator("CommandOrControl+Shift+I");
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(parsed.value(), (Accelerator{Accelerator::Control | Accelerator::Shift, Qt::Key_I}));
}

struct Refused {
    const char* text;
    const char* reason;
};

const Refused refused[] = {
    {"", "the shortcut is empty"},
    {"Ctrl+Shift", "the shortcut \"Ctrl+Shift\" has no main key"},
    {"Shift", "the shortcut \"Shift\" has no main key"},
    {"A+B", "the shortcut \"A+B\" has two main keys, \"A\" and \"B\""},
    {"Ctrl+I+F5", "the shortcut \"Ctrl+I+F5\" has two main keys, \"I\" and \"F5\""},
    {"Ctrl+Foo", "unknown key name \"Foo\""},
    {"Hyper+I", "unknown key name \"Hyper\""},
    {"Ctrl+F0", "unknown key name \"F0\""},
    {"Ctrl+F25", "unknown key name \"F25\""},
    {"Ctrl+F01", "unknown key name \"F01\""},
    {"Ctrl+Shift+ I", "unknown key name \" I\""},
    {"Ctrl+é", "unknown key name \"é\""},
    {"Ctrl+", "the shortcut \"Ctrl+\" has an empty part"},
    {"+I", "the shortcut \"+I\" has an empty part"},
    {"Ctrl++I", "the shortcut \"Ctrl++I\" has an empty part"},
    {"+", "the shortcut \"+\" has an empty part"},
    {"I+Ctrl", "the modifier \"Ctrl\" comes after the key \"I\""},
};

TEST(AcceleratorParser, RefusesWithAReason)
{
    for (const Refused& c : refused) {
        SCOPED_TRACE(c.text);
        const auto parsed = parseAccelerator(c.text);
        ASSERT_FALSE(parsed.ok()) << describe(parsed.value());
        EXPECT_EQ(parsed.error(), c.reason);
    }
}

} // namespace
} // namespace qorvid::host
