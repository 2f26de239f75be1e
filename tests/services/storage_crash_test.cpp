// A process killed with SIGKILL while it writes the local storage leaves a file that parses and holds
// one whole value: the old one or the new one, never a mix.
#include "services/file_key_value_storage.h"
#include "tests/services/whole_value.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

using qorvid::data::Json;
using qorvid::services::FileKeyValueStorage;

namespace {

// The child writing into `directory`, started and waited for until its first value is on disk.
class WriterChild {
public:
    explicit WriterChild(const QString& directory)
    {
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        const QByteArray dir = directory.toLocal8Bit();
        char* argv[] = {const_cast<char*>(STORAGE_WRITER_CHILD), const_cast<char*>(dir.constData()), nullptr};
        EXPECT_EQ(posix_spawn(&pid_, STORAGE_WRITER_CHILD, &actions, nullptr, argv, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        std::string line;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n') line += c;
        close(fds[0]);
        EXPECT_EQ(line, "writing");
    }

    // Kills it with SIGKILL and reaps it; true when SIGKILL is what ended it.
    bool kill()
    {
        ::kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t pid_ = 0;
};

class StorageCrash : public testing::TestWithParam<int> {};

TEST_P(StorageCrash, LeavesOneWholeValue)
{
    const QTemporaryDir dir;
    WriterChild child(dir.path());
    std::this_thread::sleep_for(std::chrono::milliseconds(GetParam())); // let it get into a write
    ASSERT_TRUE(child.kill());

    QFile file(dir.filePath(FileKeyValueStorage::fileName));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    const Json values = Json::parse(content.begin(), content.end(), nullptr, false);
    ASSERT_TRUE(values.is_object()) << "the file parses";
    ASSERT_EQ(values.size(), 1u);
    EXPECT_TRUE(wholeValueNumber(values["value"].get<std::string>())) << "the value is whole";

    const FileKeyValueStorage reopened(dir.path());
    const auto read = reopened.get("value");
    ASSERT_TRUE(read.ok() && read.value());
    EXPECT_TRUE(wholeValueNumber(*read.value()));
}

// Kill after several different delays, so the kill falls at different points of a write.
INSTANTIATE_TEST_SUITE_P(Delays, StorageCrash, testing::Values(0, 7, 23, 61, 149));

} // namespace
