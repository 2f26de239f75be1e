#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace qorvid::host {

// What a later start asks the running instance to do.
enum class InstanceRequest { Show, Toggle, Hide, Quit };

// The one running Qorvid of this user, and the channel later starts reach it through: a lock file and
// a local socket in the user's private runtime directory on Linux, a named pipe only this user may open
// on Windows. A lock or socket left by a crashed run is recovered.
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

    // Hands `request` to the running instance, waiting a few seconds for one that is still starting;
    // false when none runs.
    static bool sendToRunning(InstanceRequest request);

    QString error() const { return error_; }

private:
    enum class Delivery {
        Delivered,  // the instance took the request (it may still be busy carrying it out)
        NoInstance, // nothing listens
    };
    static Delivery deliver(InstanceRequest request);
    static bool instanceHoldsLock();

    void onConnection();

    std::unique_ptr<QLockFile> lock_;
    QLocalServer server_;
    Handler onRequest_;
    QString error_;
};

// The socket's name (a full path on Linux, a pipe name on Windows) and the lock file's path.
QString instanceSocketName();
QString instanceLockPath();

} // namespace qorvid::host
