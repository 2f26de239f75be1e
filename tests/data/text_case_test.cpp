#include "data/text_case.h"

#include <gtest/gtest.h>

namespace d = qorvid::data;

TEST(TextCase, LowerCasesAsciiAndCommonLettersAndKeepsTheRest)
{
    EXPECT_EQ(d::toLower("Kai'Sa "), "kai'sa ");
    EXPECT_EQ(d::toLower("ÉLISE Ÿ Ł Ω Ж"), "élise ÿ ł ω ж");
    EXPECT_EQ(d::toLower("Ⓐ 🔍"), "Ⓐ 🔍");
    EXPECT_EQ(d::toLower(std::string("A\xff" "B", 3)), std::string("a\xff" "b", 3));
}

TEST(TextCase, TrimsAsciiAndUnicodeSpacesOnly)
{
    EXPECT_EQ(d::trimmed("  Jinx \t\n"), "Jinx");
    EXPECT_EQ(d::trimmed("\xC2\xA0miss f\xE3\x80\x80"), "miss f");
    EXPECT_EQ(d::trimmed("a  b"), "a  b");
    EXPECT_EQ(d::trimmed("   "), "");
    EXPECT_EQ(d::trimmed(""), "");
}
