#pragma once

// What the palette's tests share: the compiled-in set data, a host that records the commands it is
// given, a clock that shows the time it is told, and the URLs the system would have opened.

#include "compiled_in_set_data.h"
#include "host_bridge.h"
#include "set_data.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace palette_test {

using qorvid::data::Json;

// The compiled-in dataset, normalised with the built-in comps, built once for the executable.
inline const qorvid::data::SetDataPtr& compiledInData()
{
    static const qorvid::data::SetDataPtr data = qorvid::data::makeSetData(qorvid::data::loadCompiledInSetData());
    return data;
}

// The host as the interface sees it, standing in for the program's host: it records every command and
// answers it with null on the next turn of the event loop, as the host answers on the interface thread.
class RecordingHost final : public qorvid::state::HostBridge {
public:
    struct Call {
        std::string command;
        Json arguments;
    };

    void invoke(const std::string& command, Json arguments, ReplyHandler done) override
    {
        calls.push_back({command, std::move(arguments)});
        QTimer::singleShot(0, [done = std::move(done)] { done(Reply::success(nullptr)); });
    }

    std::unique_ptr<Subscription> listen(const std::string& event, EventHandler handler) override
    {
        auto listener = std::make_shared<EventHandler>(std::move(handler));
        listeners_[event].push_back(listener);
        return std::make_unique<Listening>(listener);
    }

    // The host's event, to every listener still subscribed.
    void publish(const std::string& event)
    {
        for (const std::weak_ptr<EventHandler>& weak : listeners_[event])
            if (const auto listener = weak.lock()) (*listener)(nullptr);
    }

    std::vector<std::string> commands() const
    {
        std::vector<std::string> names;
        for (const Call& call : calls) names.push_back(call.command);
        return names;
    }

    std::vector<Call> calls;

private:
    struct Listening final : Subscription {
        explicit Listening(std::shared_ptr<EventHandler> handler) : handler(std::move(handler)) {}
        std::shared_ptr<EventHandler> handler;
    };
    std::map<std::string, std::vector<std::weak_ptr<EventHandler>>> listeners_;
};

// Every http and https address the program hands to the system, caught by Qt's own URL handler hook
// before any browser would see it.
class OpenedUrls final : public QObject {
    Q_OBJECT
public:
    OpenedUrls()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
    }
    ~OpenedUrls() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }

    std::vector<std::string> urls;

public slots:
    void open(const QUrl& url) { urls.push_back(url.toString().toStdString()); }
};

// Runs the event loop until nothing is pending (host replies, queued signals).
inline void settle()
{
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

} // namespace palette_test
