#include "services/data_directory.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qorvid::services {
namespace {

void restore(const char* name, const QByteArray& value)
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

TEST(DataDirectory, IsNamedAfterTheApplicationUnderTheUsersDataFolderUnlessChosen)
{
    QTemporaryDir home;
    const QByteArray savedHome = qgetenv("XDG_DATA_HOME");
    const QByteArray savedChoice = qgetenv("QORVID_DATA_DIR");
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qunsetenv("QORVID_DATA_DIR");
    EXPECT_EQ(perUserDataDirectory(), QDir(home.path()).filePath(QStringLiteral("com.dralmo.qorvid")));
    qputenv("QORVID_DATA_DIR", "/elsewhere/qorvid");
    EXPECT_EQ(perUserDataDirectory(), QStringLiteral("/elsewhere/qorvid"));
    restore("XDG_DATA_HOME", savedHome);
    restore("QORVID_DATA_DIR", savedChoice);
}

} // namespace
} // namespace qorvid::services
