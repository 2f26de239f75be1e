// The forms of names and queries that let a player type a name on the keyboard of its script.
#include "data/hangul.h"
#include "data/script_folding.h"
#include "data/text_case.h"
#include "data/utf8_code_points.h"

#include <gtest/gtest.h>

namespace d = qorvid::data;

namespace {

struct FoldCase {
    const char* text;
    const char* folded;
};

class FoldForSearch : public testing::TestWithParam<FoldCase> {};

TEST_P(FoldForSearch, FoldsLatinAccentsAndKana)
{
    EXPECT_EQ(d::foldForSearch(d::toLower(GetParam().text)), GetParam().folded) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FoldForSearch,
    testing::Values(FoldCase{"Ação Rápida", "acao rapida"}, FoldCase{"Schnellschütze", "schnellschutze"},
                    FoldCase{"Iônia", "ionia"}, FoldCase{"Đòn Đánh Nhanh", "don danh nhanh"},
                    FoldCase{"Vô Cực Kiếm Ánh Sáng", "vo cuc kiem anh sang"}, // Vietnamese letters with two marks
                    FoldCase{"Ơ Ư ơ ư", "o u o u"},
                    FoldCase{"Ac\u0327a\u0303o", "acao"},                   // accents typed as combining marks
                    FoldCase{"Æther Œuvre ß", "æther œuvre ß"},            // letters without a base letter stay
                    FoldCase{"アーリ", "あり"},                               // katakana as hiragana, ー dropped
                    FoldCase{"ミス・フォーチュン", "みすふぉちゅん"},           // ・ dropped too
                    FoldCase{"ガンスリンガー", "がんすりんが"},               // voicing marks stay
                    FoldCase{"か\u3099", "か\u3099"},                        // a combining voicing mark stays
                    FoldCase{"金克丝 아리 jinx", "金克丝 아리 jinx"}));          // other scripts unchanged

struct ReadingCase {
    const char* text;
    const char* reading;
};

class PinyinReading : public testing::TestWithParam<ReadingCase> {};

TEST_P(PinyinReading, ReadsHanCharactersOneWordEach)
{
    EXPECT_EQ(d::pinyinReadingOf(GetParam().text), GetParam().reading) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PinyinReading,
    testing::Values(ReadingCase{"金克丝", "jin ke si"}, ReadingCase{"吉茵珂絲", "ji yin ke si"}, // Simplified and Traditional
                    ReadingCase{"无尽之刃", "wu jin zhi ren"}, ReadingCase{"無盡之刃", "wu jin zhi ren"},
                    ReadingCase{"绿", "lv"},                                   // u-umlaut as keyboards type it
                    ReadingCase{"b.f. 大剑", "b f da jian"},                    // other letters are words of their own
                    ReadingCase{"卢锡安·赛娜", "lu xi an sai na"},              // the middle dot separates
                    ReadingCase{"ahri", ""}, ReadingCase{"아리", ""}));          // no Han character: no reading

struct HangulCase {
    const char* name;
    const char* typed;
    std::size_t matched;  // name characters covered from the first; 0 for no match
};

std::u32string codePoints(std::string_view text)
{
    std::u32string points;
    for (std::size_t pos = 0; pos < text.size();) points += d::decodeUtf8(text, pos);
    return points;
}

class HangulMatch : public testing::TestWithParam<HangulCase> {};

TEST_P(HangulMatch, MatchesConsonantsAndSyllablesInComposition)
{
    EXPECT_EQ(d::hangulMatchAt(codePoints(GetParam().name), 0, codePoints(GetParam().typed)), GetParam().matched)
        << GetParam().name << " / " << GetParam().typed;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HangulMatch,
    testing::Values(HangulCase{"아리", "아리", 2}, HangulCase{"아리", "ㅇㄹ", 2},     // initial consonants
                    HangulCase{"아리", "아ㄹ", 2}, HangulCase{"아리", "ㅇ", 1},
                    HangulCase{"아리", "알", 2},                                    // ㄹ may begin the next syllable
                    HangulCase{"알리스타", "알", 1},                                 // or stay where it is
                    HangulCase{"알리스타", "아", 1},                                 // a final may still follow
                    HangulCase{"닭", "달", 1}, HangulCase{"달기", "닭", 2},          // compound finals grow and split
                    HangulCase{"징크스", "ㅈㅋㅅ", 3}, HangulCase{"징크스", "ㅈㅋ스", 3},
                    HangulCase{"아리", "ㄹㅇ", 0}, HangulCase{"아리", "알ㄹ", 0},    // only the last syllable may be in composition
                    HangulCase{"아리", "아리스", 0}, HangulCase{"아리", "", 0}));

TEST(HangulForm, KeepsKoreanLettersAndDigitsOnly)
{
    EXPECT_EQ(d::hangulFormOf("자르반 4세"), codePoints("자르반4세"));
    EXPECT_EQ(d::hangulFormOf("ㅈㄹ"), codePoints("ㅈㄹ"));
    EXPECT_TRUE(d::hangulFormOf("jarvan iv").empty());
    EXPECT_TRUE(d::hangulFormOf("金克丝").empty());
}

} // namespace
