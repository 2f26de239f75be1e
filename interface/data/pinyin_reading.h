#pragma once

#include <string_view>

namespace qorvid::data {

// The toneless pinyin of a Han character, Simplified or Traditional ("jin" for 金, "si" for 丝 and 絲),
// u-umlaut written "v"; empty for any other character. One reading per character: the customary one.
std::string_view pinyinOf(char32_t character);

} // namespace qorvid::data
