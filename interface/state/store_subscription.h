#pragma once

#include <functional>
#include <utility>

namespace qorvid::state {

// A listener's registration with a store: the listener is removed when this is destroyed or canceled.
class StoreSubscription {
public:
    StoreSubscription() = default;
    explicit StoreSubscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    StoreSubscription(StoreSubscription&& other) noexcept : cancel_(std::exchange(other.cancel_, {})) {}
    StoreSubscription& operator=(StoreSubscription&& other) noexcept
    {
        if (this != &other) {
            cancel();
            cancel_ = std::exchange(other.cancel_, {});
        }
        return *this;
    }
    StoreSubscription(const StoreSubscription&) = delete;
    StoreSubscription& operator=(const StoreSubscription&) = delete;
    ~StoreSubscription() { cancel(); }

    void cancel()
    {
        if (cancel_) std::exchange(cancel_, {})();
    }

private:
    std::function<void()> cancel_;
};

} // namespace qorvid::state
