#pragma once

#include <string>
#include <string_view>

namespace qorvid::data {

// The forms of a lower-case name or query that let a player type it the way their keyboard writes it.

// Latin letters without their accents ("ação" is "acao", "schnellschütze" "schnellschutze", Vietnamese
// "đ" "d"), combining accents after them dropped; katakana as hiragana, the long-vowel mark ー and the
// middle dot ・ dropped ("アーリ" is "あり"). Only Latin letters lose marks: kana voicing marks stay.
std::string foldForSearch(std::string_view lowerText);

// The pinyin of the Han characters of a text, one word per character ("金克丝" is "jin ke si"); other
// letters and digits are kept as words of their own, punctuation separates words. Empty when the text
// has no Han character with a reading.
std::string pinyinReadingOf(std::string_view lowerText);

// The text's code points when it holds Korean (a syllable or a lone consonant), blanks and punctuation
// dropped; empty otherwise.
std::u32string hangulFormOf(std::string_view lowerText);

} // namespace qorvid::data
