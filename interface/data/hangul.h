#pragma once

#include <string_view>

namespace qorvid::data {

// Korean text as the search reads it: precomposed syllables (가…힣) and the compatibility consonants a
// Korean keyboard types on their own (ㄱ…ㅎ).
bool isHangulSyllable(char32_t character);
bool isHangulConsonant(char32_t character);

// The initial consonant (chosung) of a syllable as a compatibility consonant: ㅇ for 아, ㄹ for 리.
char32_t initialConsonantOf(char32_t syllable);

// How many characters of `name` from `at` on `typed`, a query that holds Korean, matches; 0 for none. Each typed character matches
// the same character, or a syllable beginning with it when it is a lone consonant ("ㅇㄹ" for 아리). The
// last typed character may still be in composition: a syllable without a final consonant matches any
// syllable that continues it (아 for 알), and one with a final consonant may be that consonant taking its
// place as the next syllable's initial (알 for 아리).
std::size_t hangulMatchAt(std::u32string_view name, std::size_t at, std::u32string_view typed);

} // namespace qorvid::data
