#pragma once

#include "state/host_bridge.h"

#include <QTimer>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qorvid::test_support {

using data::Json;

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

} // namespace qorvid::test_support
