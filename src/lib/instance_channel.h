#pragma once

#include <QLocalServer>
#include <QList>
#include <QLocalSocket>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace qorvid::host {

// What a later start asks the running instance to do.
enum class InstanceRequest { Show, Toggle, Hide, Quit };

// The one running Qorvid of this user, and the channel later starts reach it through: a lock file and
// a local socket in the user's private runtime directory on Linux, a named pipe only this user may open
// on Windows. A lock or socket left by a crashed run is recovered, and so is a lock whose holder does not
// answer on the channel (an empty or garbled lock file, one written on another host). The channel holds
// a bounded number of connections, each for a short time and a short line, and listens again when
// accepting a connection failed (the process ran out of file descriptors).
class InstanceChannel final : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(InstanceRequest)>;

    enum class Claim {
        Claimed,  // this process is the running instance and listens for requests
        Answered, // another instance runs and has taken the request
        Failed,   // neither: see error()
    };

    explicit InstanceChannel(QObject* parent = nullptr);
    ~InstanceChannel() override;

    // Becomes the running instance, or hands `request` to the one that runs (waiting a few seconds
    // for one that is still starting).
    Claim claim(InstanceRequest request);

    // Once claimed: receives later starts' requests, in the event loop.
    void onRequest(Handler handler) { onRequest_ = std::move(handler); }

    // Hands `request` to the running instance, waiting a few seconds for one that is still starting.
    enum class Sent {
        Answered,   // the instance answered that it took the request
        NoInstance, // none runs
        NoAnswer,   // one took the connection but never answered
    };
    static Sent sendToRunning(InstanceRequest request);

    // The channel's bounds. A connection beyond the most held at once makes room by closing the oldest.
    static constexpr int maxConnections = 16;
    static constexpr int idleConnectionMs = 3000; // a connection that sends no full line in this time is closed
    static constexpr qint64 maxRequestBytes = 64;  // longer than every request line
    static constexpr int listenCheckMs = 2000;     // how soon listening starts again after a failed accept

    QString error() const { return error_; }

private:
    enum class Delivery {
        Answered,   // the instance answered that it took the request
        NoInstance, // nothing listens
        Refused,    // the connection was closed unanswered: the request was not taken, and may be sent again
        Silent,     // the connection stayed open, unanswered, until the time ran out
    };
    static Delivery deliver(InstanceRequest request);
    static bool instanceHoldsLock();
    bool reclaimUnansweredLock(bool waitedEnough);
    bool listen();

    void onConnection();
    void take(QLocalSocket* socket);
    void listenAgainIfClosed();

    std::unique_ptr<QLockFile> lock_;
    QList<QLocalSocket*> connections_; // oldest first; outlives the server, whose sockets leave it when they go
    QLocalServer server_;
    QTimer listenCheck_;
    Handler onRequest_;
    QString error_;
};

// The socket's name (a full path on Linux, a pipe name on Windows) and the lock file's path.
QString instanceSocketName();
QString instanceLockPath();

} // namespace qorvid::host
