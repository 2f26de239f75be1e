#include "data/script_folding.h"

#include "data/hangul.h"
#include "data/pinyin_reading.h"
#include "data/text_case.h"
#include "data/utf8_code_points.h"

#include <string_view>

namespace qorvid::data {

namespace {

// The base letter of each Latin-1 letter from U+00C0, and of Latin Extended-A from U+0100; a blank
// where the letter has none (Æ, ×, Þ, ß, Ĳ, Œ stay as they are).
constexpr std::string_view latin1Bases = "aaaaaa ceeeeiiiidnooooo ouuuuy  aaaaaa ceeeeiiiidnooooo ouuuuy y";
constexpr std::string_view latinExtendedABases =
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii  jjkkklllllllllln"
    "nnnnnnnnoooooo  rrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";
static_assert(latin1Bases.size() == 0x40 && latinExtendedABases.size() == 0x80);

// Vietnamese letters of Latin Extended Additional (U+1EA0 to U+1EF9) come in runs of one base letter.
char latinExtendedAdditionalBase(char32_t cp)
{
    if (cp >= 0x1EA0 && cp <= 0x1EB7) return 'a';
    if (cp >= 0x1EB8 && cp <= 0x1EC7) return 'e';
    if (cp >= 0x1EC8 && cp <= 0x1ECB) return 'i';
    if (cp >= 0x1ECC && cp <= 0x1EE3) return 'o';
    if (cp >= 0x1EE4 && cp <= 0x1EF1) return 'u';
    if (cp >= 0x1EF2 && cp <= 0x1EF9) return 'y';
    return 0;
}

// The unaccented Latin letter of `cp`, or 0 when it is no accented Latin letter.
char latinBase(char32_t cp)
{
    char base = 0;
    if (cp >= 0xC0 && cp <= 0xFF) base = latin1Bases[cp - 0xC0];
    else if (cp >= 0x100 && cp <= 0x17F) base = latinExtendedABases[cp - 0x100];
    else if (cp == 0x1A0 || cp == 0x1A1) base = 'o'; // ơ
    else if (cp == 0x1AF || cp == 0x1B0) base = 'u'; // ư
    else base = latinExtendedAdditionalBase(cp);
    return base == ' ' ? 0 : base;
}

bool isCombiningAccent(char32_t cp) { return cp >= 0x300 && cp <= 0x36F; }
bool isKatakana(char32_t cp) { return (cp >= 0x30A1 && cp <= 0x30F6) || cp == 0x30FD || cp == 0x30FE; }
constexpr char32_t longVowelMark = 0x30FC;
constexpr char32_t middleDot = 0x30FB;
constexpr char32_t katakanaToHiragana = 0x60;

bool isAsciiWordCharacter(char32_t cp) { return (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') || (cp >= '0' && cp <= '9'); }

// Letters and digits of any script; blanks and punctuation (ASCII, Latin-1's, general, CJK and
// full-width) are none.
bool isWordCodePoint(char32_t cp)
{
    if (cp < 0x80) return isAsciiWordCharacter(cp);
    return !(cp <= 0xBF || (cp >= 0x2000 && cp <= 0x206F) || (cp >= 0x3000 && cp <= 0x303F) || cp == middleDot
             || (cp >= 0xFF00 && cp <= 0xFF20));
}

} // namespace

std::string foldForSearch(std::string_view lowerText)
{
    std::string folded;
    folded.reserve(lowerText.size());
    bool afterLatinLetter = false;
    std::size_t pos = 0;
    while (pos < lowerText.size()) {
        const std::size_t start = pos;
        const char32_t cp = decodeUtf8(lowerText, pos);
        if (cp == invalidUtf8) {
            folded.append(lowerText.substr(start, pos - start));
            afterLatinLetter = false;
            continue;
        }
        if (isCombiningAccent(cp) && afterLatinLetter) continue;
        if (cp == longVowelMark || cp == middleDot) continue;
        if (const char base = latinBase(cp)) {
            folded += base;
            afterLatinLetter = true;
            continue;
        }
        afterLatinLetter = isAsciiWordCharacter(cp);
        appendUtf8(folded, isKatakana(cp) ? cp - katakanaToHiragana : cp);
    }
    return folded;
}

std::string pinyinReadingOf(std::string_view lowerText)
{
    std::string reading;
    bool hasHan = false;
    bool inWord = false; // inside a word of other letters
    const auto beginWord = [&reading] {
        if (!reading.empty() && reading.back() != ' ') reading += ' ';
    };
    std::size_t pos = 0;
    while (pos < lowerText.size()) {
        const std::size_t start = pos;
        const char32_t cp = decodeUtf8(lowerText, pos);
        if (const std::string_view syllable = pinyinOf(cp); !syllable.empty()) {
            beginWord();
            reading += syllable;
            reading += ' ';
            hasHan = true;
            inWord = false;
        } else if (cp != invalidUtf8 && isWordCodePoint(cp)) {
            if (!inWord) beginWord();
            reading.append(lowerText.substr(start, pos - start));
            inWord = true;
        } else {
            inWord = false;
        }
    }
    while (!reading.empty() && reading.back() == ' ') reading.pop_back();
    return hasHan ? reading : std::string();
}

std::u32string hangulFormOf(std::string_view lowerText)
{
    std::u32string form;
    bool hasHangul = false;
    std::size_t pos = 0;
    while (pos < lowerText.size()) {
        const char32_t cp = decodeUtf8(lowerText, pos);
        if (cp == invalidUtf8 || !isWordCodePoint(cp)) continue;
        hasHangul = hasHangul || isHangulSyllable(cp) || isHangulConsonant(cp);
        form += cp;
    }
    return hasHangul ? form : std::u32string();
}

} // namespace qorvid::data
