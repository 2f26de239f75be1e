#include "services/start_at_login.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qorvid::services {
namespace {

// A private configuration folder ($XDG_CONFIG_HOME) for each test.
class StartAtLoginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    }
    void TearDown() override
    {
        if (saved_.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", saved_);
    }

    QString entryPath() const { return QDir(config_.path()).filePath(QStringLiteral("autostart/com.dralmo.qorvid.desktop")); }

    QString entryText() const
    {
        QFile entry(entryPath());
        return entry.open(QIODevice::ReadOnly) ? QString::fromUtf8(entry.readAll()) : QString();
    }

    QTemporaryDir config_;
    QByteArray saved_;
};

TEST_F(StartAtLoginTest, IsOffUntilTurnedOnAndOffAgainOnceTheEntryIsGone)
{
    StartAtLogin startAtLogin(QStringLiteral("/usr/bin/qorvid"));
    EXPECT_FALSE(startAtLogin.enabled());

    EXPECT_EQ(startAtLogin.setEnabled(true), QString());
    EXPECT_TRUE(startAtLogin.enabled());
    EXPECT_TRUE(entryText().contains(QStringLiteral("\nExec=\"/usr/bin/qorvid\"\n"))) << entryText().toStdString();
    EXPECT_TRUE(entryText().startsWith(QStringLiteral("[Desktop Entry]\nType=Application\n")));

    EXPECT_EQ(startAtLogin.setEnabled(false), QString());
    EXPECT_FALSE(startAtLogin.enabled());
    EXPECT_FALSE(QFile::exists(entryPath()));
    EXPECT_EQ(startAtLogin.setEnabled(false), QString()); // nothing left to remove is no failure
}

TEST_F(StartAtLoginTest, QuotesTheProgramPathAsTheDesktopEntryFormatAsks)
{
    struct Case {
        QString path;
        QString exec;
    };
    const Case cases[] = {
        {QStringLiteral("/opt/Qorvid Games/qorvid"), QStringLiteral("Exec=\"/opt/Qorvid Games/qorvid\"")},
        {QStringLiteral("/home/a\"b/qorvid"), QStringLiteral("Exec=\"/home/a\\\"b/qorvid\"")},
        {QStringLiteral("/home/$USER/`x`/qorvid"), QStringLiteral("Exec=\"/home/\\$USER/\\`x\\`/qorvid\"")},
        {QStringLiteral("/home/back\\slash/qorvid"), QStringLiteral("Exec=\"/home/back\\\\slash/qorvid\"")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        ASSERT_EQ(StartAtLogin(c.path).setEnabled(true), QString());
        EXPECT_TRUE(entryText().contains(u'\n' + c.exec + u'\n')) << entryText().toStdString();
    }
}

TEST_F(StartAtLoginTest, AnEntryTheDesktopWasToldToSkipReadsAsOff)
{
    QDir(config_.path()).mkpath(QStringLiteral("autostart"));
    QFile entry(entryPath());
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nExec=qorvid\nHidden=true\n");
    entry.close();
    EXPECT_FALSE(StartAtLogin(QStringLiteral("/usr/bin/qorvid")).enabled());
}

TEST_F(StartAtLoginTest, AFolderThatCannotBeMadeIsReportedAndLeavesItOff)
{
    QFile blocker(QDir(config_.path()).filePath(QStringLiteral("autostart"))); // a file where the folder goes
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    StartAtLogin startAtLogin(QStringLiteral("/usr/bin/qorvid"));
    const QString failure = startAtLogin.setEnabled(true);
    EXPECT_TRUE(failure.contains(QStringLiteral("autostart"))) << failure.toStdString();
    EXPECT_FALSE(startAtLogin.enabled());
}

} // namespace
} // namespace qorvid::services
