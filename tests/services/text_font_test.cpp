#include "services/text_font.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

#include <gtest/gtest.h>

using qorvid::services::installTextFont;

// Where the system has no font at all (an empty font set-up), as Windows has no Inter: the faces compiled
// into the program give the views' family in every weight the views use.
TEST(TextFont, TheBundledFacesGiveTheViewsFamilyWhereTheSystemHasNone)
{
    qputenv("FONTCONFIG_FILE", QORVID_SOURCE_DIR "/tests/services/no_system_fonts.conf");
    int argc = 1;
    char name[] = "qorvid_text_font_tests";
    char* argv[] = {name, nullptr};
    const QGuiApplication app(argc, argv);
    ASSERT_FALSE(QFontDatabase::families().contains(QStringLiteral("Inter")))
        << "the system's fonts are still visible";

    const QString family = installTextFont();
    ASSERT_EQ(family, QStringLiteral("Inter"));
    ASSERT_TRUE(QFontDatabase::families().contains(family)) << "the bundled faces were not registered";
    for (const QFont::Weight weight : {QFont::Normal, QFont::Medium, QFont::DemiBold, QFont::Bold}) {
        const QFontInfo face(QFont(family, 12, weight));
        EXPECT_EQ(face.family(), family) << "weight " << weight;
        EXPECT_EQ(face.weight(), weight) << "no face of weight " << weight;
    }
    QFont italic(family, 12);
    italic.setItalic(true);
    EXPECT_TRUE(QFontInfo(italic).italic());
}
