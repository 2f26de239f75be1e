#include "lib/instance_channel.h"

#include "lib/app_identity.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <array>

namespace qorvid::host {

namespace {
constexpr int connectTimeoutMs = 3000;
constexpr int answerTimeoutMs = 10000;
constexpr int startingInstanceWaitMs = 10000; // an instance still starting takes its requests this late
constexpr int retryPauseMs = 100;

struct RequestName {
    InstanceRequest request;
    QByteArrayView name;
};
constexpr std::array requestNames{
    RequestName{InstanceRequest::Show, "show"},
    RequestName{InstanceRequest::Toggle, "toggle"},
    RequestName{InstanceRequest::Hide, "hide"},
    RequestName{InstanceRequest::Quit, "quit"},
};

QByteArrayView nameOf(InstanceRequest request)
{
    for (const RequestName& entry : requestNames)
        if (entry.request == request) return entry.name;
    return {};
}

std::optional<InstanceRequest> requestNamed(QByteArrayView name)
{
    for (const RequestName& entry : requestNames)
        if (entry.name == name) return entry.request;
    return std::nullopt;
}

const QByteArray answer = QByteArrayLiteral("ok\n");

// Linux: the user's runtime directory, which only the user may enter (Qt refuses one that others may).
QString privateDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}
} // namespace

QString instanceSocketName()
{
#ifdef Q_OS_WIN
    // Pipe names are machine-wide: the user's name keeps every user's instance apart, and the
    // server's access option lets no other user open this one.
    return QString::fromUtf8(applicationIdentifier) + u'-' + qEnvironmentVariable("USERNAME");
#else
    return QDir(privateDirectory()).filePath(QString::fromUtf8(applicationIdentifier) + QStringLiteral(".socket"));
#endif
}

QString instanceLockPath()
{
#ifdef Q_OS_WIN
    const QString directory = QDir::tempPath(); // the user's own temporary folder
#else
    const QString directory = privateDirectory();
#endif
    return QDir(directory).filePath(QString::fromUtf8(applicationIdentifier) + QStringLiteral(".lock"));
}

InstanceChannel::InstanceChannel(QObject* parent) : QObject(parent)
{
    connect(&server_, &QLocalServer::newConnection, this, &InstanceChannel::onConnection);
}

InstanceChannel::~InstanceChannel() = default;

InstanceChannel::Delivery InstanceChannel::deliver(InstanceRequest request)
{
    QLocalSocket socket;
    socket.connectToServer(instanceSocketName());
    if (!socket.waitForConnected(connectTimeoutMs)) return Delivery::NoInstance;
    socket.write(nameOf(request).toByteArray() + '\n');
    socket.flush();
    // A busy instance reads the request later: once written, it is never sent a second time.
    const QDeadlineTimer deadline(answerTimeoutMs);
    while (!socket.canReadLine() && !deadline.hasExpired())
        if (!socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) break;
    return Delivery::Delivered;
}

bool InstanceChannel::instanceHoldsLock()
{
    QLockFile probe(instanceLockPath());
    probe.setStaleLockTime(0);
    if (probe.tryLock(0)) return false; // released again when the probe goes
    return probe.error() == QLockFile::LockFailedError;
}

bool InstanceChannel::sendToRunning(InstanceRequest request)
{
    const QDeadlineTimer deadline(startingInstanceWaitMs);
    while (deliver(request) == Delivery::NoInstance) {
        if (!instanceHoldsLock() || deadline.hasExpired()) return false;
        QThread::msleep(retryPauseMs);
    }
    return true;
}

InstanceChannel::Claim InstanceChannel::claim(InstanceRequest request)
{
    lock_ = std::make_unique<QLockFile>(instanceLockPath());
    // Held for the whole run: only a holder that no longer runs makes the lock stale, never its age.
    lock_->setStaleLockTime(0);
    const QDeadlineTimer deadline(startingInstanceWaitMs);
    while (!lock_->tryLock(0)) {
        if (lock_->error() != QLockFile::LockFailedError) {
            error_ = QStringLiteral("cannot create the lock file %1").arg(instanceLockPath());
            return Claim::Failed;
        }
        if (deliver(request) == Delivery::Delivered) return Claim::Answered;
        if (deadline.hasExpired()) {
            qint64 pid = 0;
            QString host, program;
            lock_->getLockInfo(&pid, &host, &program);
            error_ = QStringLiteral("another Qorvid (process %1) runs but does not answer").arg(pid);
            return Claim::Failed;
        }
        QThread::msleep(retryPauseMs);
    }
    // The lock is ours, so a socket still there was left by a run that ended without removing it.
    QLocalServer::removeServer(instanceSocketName());
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(instanceSocketName())) {
        error_ = QStringLiteral("cannot listen on %1: %2").arg(instanceSocketName(), server_.errorString());
        return Claim::Failed;
    }
    return Claim::Claimed;
}

void InstanceChannel::onConnection()
{
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) return;
            const QByteArray line = socket->readLine().trimmed();
            const auto request = requestNamed(line);
            if (!request) {
                socket->disconnectFromServer();
                return;
            }
            // Answered before it runs: a quit ends the process before it could answer.
            socket->write(answer);
            socket->flush();
            socket->disconnectFromServer();
            if (onRequest_) onRequest_(*request);
        });
    }
}

} // namespace qorvid::host
