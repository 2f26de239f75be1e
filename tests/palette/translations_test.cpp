// The interface's translations as the build compiles them: every message of every language is translated
// (none unfinished, none empty) and keeps the placeholders of its English text.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <set>

namespace {

std::multiset<QString> placeholdersOf(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?\\d+"));
    std::multiset<QString> found;
    for (auto match = placeholder.globalMatch(text); match.hasNext();) found.insert(match.next().captured());
    return found;
}

TEST(Translations, EveryMessageIsTranslatedAndKeepsItsPlaceholders)
{
    const QDir dir(QStringLiteral(QORVID_SOURCE_DIR "/translations"));
    const QStringList files = dir.entryList({QStringLiteral("qorvid_*.ts")}, QDir::Files, QDir::Name);
    EXPECT_EQ(files, (QStringList{QStringLiteral("qorvid_ko_kr.ts"), QStringLiteral("qorvid_pt_br.ts"), QStringLiteral("qorvid_zh_cn.ts")}));
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString context;
        QString source;
        int messages = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == u"name") context = xml.readElementText();
            else if (xml.name() == u"source") source = xml.readElementText();
            else if (xml.name() == u"translation") {
                const QString type = xml.attributes().value(QStringLiteral("type")).toString();
                const QString translation = xml.readElementText();
                ++messages;
                const std::string where = context.toStdString() + ": \"" + source.toStdString() + '"';
                EXPECT_TRUE(type.isEmpty()) << where << " is " << type.toStdString();
                EXPECT_FALSE(translation.trimmed().isEmpty()) << where << " has no translation";
                EXPECT_EQ(placeholdersOf(translation), placeholdersOf(source)) << where << " became \"" << translation.toStdString() << '"';
            }
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_GT(messages, 0);
    }
}

} // namespace
