#include "lib/event_hub.h"

#include <cstdint>
#include <map>
#include <vector>

namespace qorvid::host {

struct EventHub::Listeners {
    struct Listener {
        std::string event;
        std::shared_ptr<const Handler> handler;
    };
    std::map<std::uint64_t, Listener> byId; // ids grow, so map order is subscription order
    std::uint64_t nextId = 0;
};

namespace {
class HubSubscription final : public state::HostBridge::Subscription {
public:
    HubSubscription(std::weak_ptr<void> listeners, std::function<void()> cancel)
        : listeners_(std::move(listeners)), cancel_(std::move(cancel))
    {
    }
    ~HubSubscription() override
    {
        if (const auto alive = listeners_.lock()) cancel_();
    }

private:
    std::weak_ptr<void> listeners_;
    std::function<void()> cancel_;
};
} // namespace

EventHub::EventHub() : listeners_(std::make_shared<Listeners>()) {}

EventHub::~EventHub() = default;

std::unique_ptr<state::HostBridge::Subscription> EventHub::listen(std::string event, Handler handler)
{
    const std::uint64_t id = listeners_->nextId++;
    listeners_->byId.emplace(id, Listeners::Listener{std::move(event), std::make_shared<const Handler>(std::move(handler))});
    Listeners* listeners = listeners_.get();
    return std::make_unique<HubSubscription>(listeners_, [listeners, id] { listeners->byId.erase(id); });
}

void EventHub::publish(const std::string& event, const data::Json& payload)
{
    std::vector<std::uint64_t> called;
    for (const auto& [id, listener] : listeners_->byId)
        if (listener.event == event) called.push_back(id);
    for (const std::uint64_t id : called) {
        const auto found = listeners_->byId.find(id);
        if (found == listeners_->byId.end()) continue; // unsubscribed by an earlier listener
        const std::shared_ptr<const Handler> handler = found->second.handler; // survives its own unsubscription
        (*handler)(payload);
    }
}

} // namespace qorvid::host
