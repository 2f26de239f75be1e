#pragma once

#include <QString>

#include <string_view>

namespace qorvid::palette {

// The context of the interface's texts made in C++ and marked QT_TRANSLATE_NOOP("Qorvid", …).
inline constexpr char interfaceTextContext[] = "Qorvid";

// A text of the interface made in C++ in the player's language: its translation when the installed one
// has it, else the text itself.
QString interfaceText(std::string_view english);

} // namespace qorvid::palette
