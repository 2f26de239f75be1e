// The one-instance channel against real sockets and lock files in a private runtime directory: hostile
// clients (idle, flooding, endless lines, exhausting the file descriptors) never take the channel down,
// a lock nobody answers for is reclaimed, and a request counts as sent only on the instance's answer.
#include "lib/instance_channel.h"
#include "tests/host/host_under_test.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <future>
#include <memory>
#include <vector>

namespace qorvid::host {
namespace {

using testing::ApplicationGuard;
using testing::processEventsUntil;

// A private runtime directory for this test's lock and socket.
class InstanceChannelTest : public ::testing::Test {
protected:
    InstanceChannelTest()
    {
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }

    // Runs `send` on another thread, keeping this thread's event loop (the instance's) turning meanwhile.
    template <typename Send>
    auto whileServing(Send send)
    {
        auto result = std::async(std::launch::async, send);
        while (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return result.get();
    }

    InstanceChannel::Sent sendShow()
    {
        return whileServing([] { return InstanceChannel::sendToRunning(InstanceRequest::Show); });
    }

    ApplicationGuard application;
    QTemporaryDir runtime;
};

TEST_F(InstanceChannelTest, ALockNobodyAnswersForIsReclaimed)
{
    const struct {
        const char* what;
        QByteArray content;
    } cases[] = {
        {"empty", ""},
        {"garbled", "\x01\x02 not a lock\n"},
        {"written on another host", "4242\nqorvid\nanother-host-" + QSysInfo::machineHostName().toUtf8() + "\n"},
        {"naming process 0", "0\nqorvid\n" + QSysInfo::machineHostName().toUtf8() + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile lock(instanceLockPath());
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
        lock.write(c.content);
        lock.close();
        InstanceChannel channel;
        ASSERT_EQ(channel.claim(InstanceRequest::Show), InstanceChannel::Claim::Claimed) << channel.error().toStdString();
    }
}

TEST_F(InstanceChannelTest, ARunningInstanceKeepsItsLock)
{
    InstanceChannel first;
    ASSERT_EQ(first.claim(InstanceRequest::Show), InstanceChannel::Claim::Claimed);
    std::vector<InstanceRequest> taken;
    first.onRequest([&](InstanceRequest request) { taken.push_back(request); });
    const InstanceChannel::Claim second = whileServing([] { return InstanceChannel().claim(InstanceRequest::Toggle); });
    EXPECT_EQ(second, InstanceChannel::Claim::Answered);
    EXPECT_EQ(taken, std::vector<InstanceRequest>{InstanceRequest::Toggle});
}

// A request succeeds only on the instance's answer: a listener that takes the connection and closes
// it, or never answers, is no instance that showed anything.
TEST_F(InstanceChannelTest, ARequestNobodyAnswersIsNotSent)
{
    QLockFile lock(instanceLockPath());
    ASSERT_TRUE(lock.tryLock(0));
    QLocalServer mute;
    ASSERT_TRUE(mute.listen(instanceSocketName()));
    QObject::connect(&mute, &QLocalServer::newConnection, [&] {
        while (QLocalSocket* socket = mute.nextPendingConnection()) socket->disconnectFromServer();
    });
    EXPECT_EQ(sendShow(), InstanceChannel::Sent::NoAnswer);
}

TEST_F(InstanceChannelTest, HostileClientsNeverTakeTheChannelDown)
{
    InstanceChannel channel;
    ASSERT_EQ(channel.claim(InstanceRequest::Show), InstanceChannel::Claim::Claimed);
    int shown = 0;
    channel.onRequest([&](InstanceRequest request) { shown += request == InstanceRequest::Show; });

    const struct {
        const char* what;
        int connections;
        QByteArray sent; // by each connection, which then stays open
    } cases[] = {
        {"far more idle connections than the channel holds", 300, {}},
        {"a line that never ends", 1, QByteArray(8 * 1024 * 1024, 'x')},
        {"half a request on many connections", 40, "sho"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::unique_ptr<QLocalSocket>> clients;
        // Connected from this thread: the instance accepts them as the loop turns.
        for (int i = 0; i < c.connections; ++i) {
            auto client = std::make_unique<QLocalSocket>();
            client->connectToServer(instanceSocketName());
            client->write(c.sent);
            clients.push_back(std::move(client));
            QCoreApplication::processEvents();
        }
        const int before = shown;
        EXPECT_EQ(sendShow(), InstanceChannel::Sent::Answered);
        EXPECT_EQ(shown, before + 1);
        // Every hostile connection is closed by the instance in the end: none is held for good.
        EXPECT_TRUE(processEventsUntil([&] {
            return std::all_of(clients.begin(), clients.end(),
                               [](const auto& client) { return client->state() == QLocalSocket::UnconnectedState; });
        }));
    }
}

// Out of file descriptors, accepting fails and Qt closes the server; the channel listens again once
// descriptors are free.
TEST_F(InstanceChannelTest, ListensAgainAfterAcceptingFailed)
{
    InstanceChannel channel;
    ASSERT_EQ(channel.claim(InstanceRequest::Show), InstanceChannel::Claim::Claimed);
    rlimit limits{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limits), 0);
    rlimit tight = limits;
    tight.rlim_cur = 256;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    // Every descriptor taken but one: the client's end gets it, the instance's accepted end cannot.
    std::vector<int> fillers;
    for (int fd; (fd = ::dup(STDERR_FILENO)) >= 0;) fillers.push_back(fd);
    ASSERT_FALSE(fillers.empty());
    ::close(fillers.back());
    fillers.pop_back();

    std::vector<std::unique_ptr<QLocalSocket>> clients;
    auto client = std::make_unique<QLocalSocket>();
    client->connectToServer(instanceSocketName());
    clients.push_back(std::move(client));
    const bool closed = processEventsUntil([] { return !QFile::exists(instanceSocketName()); });
    for (const int fd : fillers) ::close(fd);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limits), 0);
    ASSERT_TRUE(closed) << "accepting never failed: the descriptors did not run out";
    clients.clear();

    EXPECT_TRUE(processEventsUntil([] { return QFile::exists(instanceSocketName()); })) << "not listening again";
    EXPECT_EQ(sendShow(), InstanceChannel::Sent::Answered);
}

} // namespace
} // namespace qorvid::host
