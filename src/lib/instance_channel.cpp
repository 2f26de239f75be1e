#include "lib/instance_channel.h"

#include "lib/app_identity.h"
#include "lib/foreground.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QSysInfo>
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

#ifndef Q_OS_WIN
// Linux: the user's runtime directory, which only the user may enter (Qt refuses one that others may).
QString privateDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}
#endif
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
    listenCheck_.setInterval(listenCheckMs);
    connect(&listenCheck_, &QTimer::timeout, this, &InstanceChannel::listenAgainIfClosed);
}

InstanceChannel::~InstanceChannel() = default;

InstanceChannel::Delivery InstanceChannel::deliver(InstanceRequest request)
{
    allowOtherInstanceForeground(); // a show it is asked for takes the focus
    QLocalSocket socket;
    socket.connectToServer(instanceSocketName());
    if (!socket.waitForConnected(connectTimeoutMs)) return Delivery::NoInstance;
    socket.write(nameOf(request).toByteArray() + '\n');
    socket.flush();
    // A busy instance reads the request later: once written, it is never sent a second time unless the
    // instance closed the connection without answering (it answers every request it takes). Only its
    // answer says the request was taken.
    const QDeadlineTimer deadline(answerTimeoutMs);
    while (!socket.canReadLine() && !deadline.hasExpired())
        if (!socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) break;
    if (socket.canReadLine()) return socket.readLine() == answer ? Delivery::Answered : Delivery::Refused;
    return socket.state() == QLocalSocket::ConnectedState ? Delivery::Silent : Delivery::Refused;
}

bool InstanceChannel::instanceHoldsLock()
{
    QLockFile probe(instanceLockPath());
    probe.setStaleLockTime(0);
    if (probe.tryLock(0)) return false; // released again when the probe goes
    return probe.error() == QLockFile::LockFailedError;
}

InstanceChannel::Sent InstanceChannel::sendToRunning(InstanceRequest request)
{
    const QDeadlineTimer deadline(startingInstanceWaitMs);
    for (;;) {
        switch (deliver(request)) {
        case Delivery::Answered: return Sent::Answered;
        case Delivery::Silent: return Sent::NoAnswer;
        case Delivery::Refused:
            if (deadline.hasExpired()) return Sent::NoAnswer;
            break;
        case Delivery::NoInstance:
            if (!instanceHoldsLock() || deadline.hasExpired()) return Sent::NoInstance;
            break;
        }
        QThread::msleep(retryPauseMs);
    }
}

bool InstanceChannel::reclaimUnansweredLock(bool waitedEnough)
{
    qint64 pid = 0;
    QString host, program;
    // A lock that names no process of this host (empty, garbled, written elsewhere) has no owner that
    // could still be starting; one that does gets the time a starting instance needs to answer.
    const bool namesALocalProcess = lock_->getLockInfo(&pid, &host, &program) && pid > 0
                                    && (host.isEmpty() || host == QSysInfo::machineHostName());
    if (namesALocalProcess && !waitedEnough) return false;
    // Fails while a live process holds the lock file open and locked: a running owner keeps it.
    return lock_->removeStaleLockFile();
}

InstanceChannel::Claim InstanceChannel::claim(InstanceRequest request)
{
    lock_ = std::make_unique<QLockFile>(instanceLockPath());
    // Held for the whole run: only a holder that no longer runs or never answers makes the lock stale,
    // never its age.
    lock_->setStaleLockTime(0);
    const QDeadlineTimer deadline(startingInstanceWaitMs);
    while (!lock_->tryLock(0)) {
        if (lock_->error() != QLockFile::LockFailedError) {
            error_ = QStringLiteral("cannot create the lock file %1").arg(instanceLockPath());
            return Claim::Failed;
        }
        if (deliver(request) == Delivery::Answered) return Claim::Answered;
        if (reclaimUnansweredLock(deadline.hasExpired())) continue;
        if (deadline.hasExpired()) {
            qint64 pid = 0;
            QString host, program;
            lock_->getLockInfo(&pid, &host, &program);
            error_ = QStringLiteral("another Qorvid (process %1) runs but does not answer").arg(pid);
            return Claim::Failed;
        }
        QThread::msleep(retryPauseMs);
    }
    if (!listen()) {
        error_ = QStringLiteral("cannot listen on %1: %2").arg(instanceSocketName(), server_.errorString());
        return Claim::Failed;
    }
    listenCheck_.start();
    return Claim::Claimed;
}

bool InstanceChannel::listen()
{
    // The lock is ours, so a socket still there was left by a run that ended without removing it.
    QLocalServer::removeServer(instanceSocketName());
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    return server_.listen(instanceSocketName());
}

void InstanceChannel::listenAgainIfClosed()
{
    // The server closes itself when accepting a connection fails (no file descriptor left).
    if (server_.isListening() || listen()) return;
    qWarning().noquote() << "Cannot listen on" << instanceSocketName() << "yet:" << server_.errorString();
}

void InstanceChannel::onConnection()
{
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        if (connections_.size() >= maxConnections) {
            QLocalSocket* oldest = connections_.takeFirst();
            oldest->abort();
            oldest->deleteLater();
        }
        take(socket);
    }
}

void InstanceChannel::take(QLocalSocket* socket)
{
    connections_.append(socket);
    connect(socket, &QObject::destroyed, this, [this, socket] { connections_.removeOne(socket); });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    const auto drop = [socket] {
        socket->abort();
        socket->deleteLater();
    };
    auto* idle = new QTimer(socket);
    idle->setSingleShot(true);
    connect(idle, &QTimer::timeout, socket, drop);
    idle->start(idleConnectionMs);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, drop, idle] {
        if (!socket->canReadLine()) {
            if (socket->bytesAvailable() > maxRequestBytes) drop(); // no request is this long
            return;
        }
        idle->stop();
        const QByteArray line = socket->readLine(maxRequestBytes + 1).trimmed();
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

} // namespace qorvid::host
