#include "services/text_font.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QSet>

#include <gtest/gtest.h>

using qorvid::services::installTextFont;

namespace {
const QString tabularFamily = QStringLiteral("Inter Tabular");

// The distinct advances of the figures 0-9 and of the separators a table's numbers hold.
QSet<qreal> figureAdvances(const QString& family)
{
    const QFontMetricsF metrics(QFont(family, 14));
    QSet<qreal> advances;
    for (const QChar figure : QStringLiteral("0123456789")) advances.insert(metrics.horizontalAdvance(figure));
    return advances;
}
} // namespace

// Where the system has no font at all (an empty font set-up), as Windows has no Inter: the faces compiled
// into the program give the views' family in every weight the views use.
TEST(TextFont, TheBundledFacesGiveTheViewsFamiliesWhereTheSystemHasNone)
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

    // Tables set their numbers in the derived face, whose figures all have one width (Inter's own differ),
    // so "100%" and "11%" line up by their digits.
    ASSERT_TRUE(QFontDatabase::families().contains(tabularFamily)) << "the tabular face was not registered";
    EXPECT_EQ(QFontInfo(QFont(tabularFamily, 14)).family(), tabularFamily);
    EXPECT_GT(figureAdvances(family).size(), 1) << "Inter's own figures should differ in width";
    EXPECT_EQ(figureAdvances(tabularFamily).size(), 1) << "the tabular face's figures differ in width";
    const QFontMetricsF text(QFont(family, 14)), tabular(QFont(tabularFamily, 14));
    EXPECT_EQ(tabular.horizontalAdvance(QStringLiteral("Lvl")), text.horizontalAdvance(QStringLiteral("Lvl")))
        << "letters should keep Inter's widths";
}
