// The game's languages and the one a system locale chooses.
#include "data/game_locales.h"

#include <gtest/gtest.h>

namespace d = qorvid::data;

namespace {

struct DefaultCase {
    const char* system;
    const char* locale;
};

class DefaultGameLocale : public testing::TestWithParam<DefaultCase> {};

TEST_P(DefaultGameLocale, IsTheSystemsWhenTheGameShipsIt)
{
    EXPECT_EQ(d::defaultGameLocale(GetParam().system), GetParam().locale) << GetParam().system;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultGameLocale,
    testing::Values(DefaultCase{"ko_KR", "ko_kr"}, DefaultCase{"pt-BR", "pt_br"}, DefaultCase{"zh_TW.UTF-8", "zh_tw"},
                    DefaultCase{"vi_VN", "vi_vn"}, DefaultCase{"vn_vn", "vi_vn"},   // the stale code reads as Vietnamese
                    DefaultCase{"de_AT", "de_de"},                                   // the game's of the same language
                    DefaultCase{"sv_SE", "en_us"}, DefaultCase{"C", "en_us"}, DefaultCase{"", "en_us"}));

TEST(GameLocales, AreKnownByCodeOnly)
{
    ASSERT_NE(d::gameLocaleOf("ja_jp"), nullptr);
    EXPECT_EQ(d::gameLocaleOf("ja_jp")->name, "日本語");
    EXPECT_EQ(d::gameLocaleOf("vn_vn")->code, "vi_vn");
    EXPECT_EQ(d::gameLocaleOf("xx_yy"), nullptr);
    EXPECT_EQ(d::gameLocales().front().code, d::englishLocale);
}

} // namespace
