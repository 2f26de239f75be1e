#include "data/hangul.h"

#include <array>

namespace qorvid::data {

namespace {

constexpr char32_t firstSyllable = 0xAC00;
constexpr char32_t lastSyllable = 0xD7A3;
constexpr int medialCount = 21;
constexpr int finalCount = 28;

// The compatibility consonant of each initial, in syllable order (ㄱ ㄲ ㄴ ㄷ ㄸ ㄹ ㅁ ㅂ ㅃ ㅅ ㅆ ㅇ ㅈ ㅉ ㅊ ㅋ ㅌ ㅍ ㅎ).
constexpr std::array<char32_t, 19> initials{0x3131, 0x3132, 0x3134, 0x3137, 0x3138, 0x3139, 0x3141,
                                            0x3142, 0x3143, 0x3145, 0x3146, 0x3147, 0x3148, 0x3149,
                                            0x314A, 0x314B, 0x314C, 0x314D, 0x314E};

// A final consonant that may still move on as the next syllable's initial while the syllable is being
// typed: the final that stays behind and the initial that moves (a compound final splits: 닭 is 달 + ㄱ).
struct FinalSplit {
    int staying;  // final index left on the syllable, 0 for none
    int moving;   // initial index of the next syllable, -1 when the final cannot move
};
constexpr std::array<FinalSplit, finalCount> finalSplits{{
    {0, -1}, {0, 0}, {0, 1}, {1, 9}, {0, 2}, {4, 12}, {4, 18}, {0, 3}, {0, 5}, {8, 0},
    {8, 6}, {8, 7}, {8, 9}, {8, 16}, {8, 17}, {8, 18}, {0, 6}, {0, 7}, {17, 9}, {0, 9},
    {0, 10}, {0, 11}, {0, 12}, {0, 14}, {0, 15}, {0, 16}, {0, 17}, {0, 18},
}};

int initialIndex(char32_t syllable) { return static_cast<int>((syllable - firstSyllable) / (medialCount * finalCount)); }
int finalIndex(char32_t syllable) { return static_cast<int>((syllable - firstSyllable) % finalCount); }
char32_t withFinal(char32_t syllable, int final) { return syllable - finalIndex(syllable) + final; }

// One typed character against one name character (no composition).
bool matchesCharacter(char32_t typed, char32_t name)
{
    if (typed == name) return true;
    return isHangulConsonant(typed) && isHangulSyllable(name) && initialConsonantOf(name) == typed;
}

// The last typed character, which the input method may still be composing, against the name from `at`:
// how many name characters it covers (1, or 2 when its final begins the next syllable), 0 for none.
std::size_t matchesComposing(char32_t typed, std::u32string_view name, std::size_t at)
{
    if (at >= name.size()) return 0;
    const char32_t here = name[at];
    if (matchesCharacter(typed, here)) return 1;
    if (!isHangulSyllable(typed) || !isHangulSyllable(here)) return 0;
    const int final = finalIndex(typed);
    // No final yet: any final may follow (아 begins 알).
    if (final == 0) return withFinal(here, 0) == typed ? 1 : 0;
    // A final still growing (달 begins 닭), or one that may be the next syllable's initial (알 begins 아리).
    if (withFinal(here, 0) == withFinal(typed, 0) && finalSplits[static_cast<std::size_t>(finalIndex(here))].staying == final)
        return 1;
    const FinalSplit split = finalSplits[static_cast<std::size_t>(final)];
    if (split.moving < 0 || here != withFinal(typed, split.staying) || at + 1 >= name.size()) return 0;
    const char32_t next = name[at + 1];
    const bool continues = isHangulSyllable(next) ? initialIndex(next) == split.moving
                                                  : next == initials[static_cast<std::size_t>(split.moving)];
    return continues ? 2 : 0;
}

} // namespace

bool isHangulSyllable(char32_t character) { return character >= firstSyllable && character <= lastSyllable; }

bool isHangulConsonant(char32_t character) { return character >= 0x3131 && character <= 0x314E; }

char32_t initialConsonantOf(char32_t syllable)
{
    return isHangulSyllable(syllable) ? initials[static_cast<std::size_t>(initialIndex(syllable))] : syllable;
}

std::size_t hangulMatchAt(std::u32string_view name, std::size_t at, std::u32string_view typed)
{
    if (typed.empty() || at + typed.size() > name.size()) return 0;
    for (std::size_t i = 0; i + 1 < typed.size(); ++i)
        if (!matchesCharacter(typed[i], name[at + i])) return 0;
    const std::size_t last = matchesComposing(typed.back(), name, at + typed.size() - 1);
    return last ? typed.size() - 1 + last : 0;
}

} // namespace qorvid::data
