#pragma once

#include "state/store_subscription.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace qorvid::state {

// The listeners of one store, each called with (new, previous) snapshot after every change. Adding or
// removing a listener while listeners are being called is safe: the call round that is under way goes
// on with the listeners it started with, skipping any that were removed meanwhile.
template <typename Snapshot>
class StoreListeners {
public:
    using SnapshotPtr = std::shared_ptr<const Snapshot>;
    using Listener = std::function<void(const SnapshotPtr& next, const SnapshotPtr& previous)>;

    StoreSubscription add(Listener listener)
    {
        auto cell = std::make_shared<Cell>(Cell{std::move(listener), true});
        const std::uint64_t id = registry_->nextId++;
        auto entries = std::make_shared<Entries>(*registry_->entries);
        entries->push_back({id, cell});
        registry_->entries = std::move(entries);
        return StoreSubscription([weak = std::weak_ptr<Registry>(registry_), id, cell] {
            cell->active = false;
            if (const auto registry = weak.lock()) {
                auto remaining = std::make_shared<Entries>();
                for (const Entry& entry : *registry->entries)
                    if (entry.id != id) remaining->push_back(entry);
                registry->entries = std::move(remaining);
            }
        });
    }

    void notify(const SnapshotPtr& next, const SnapshotPtr& previous) const
    {
        const std::shared_ptr<const Entries> entries = registry_->entries; // this round's listeners
        for (const Entry& entry : *entries)
            if (entry.cell->active) entry.cell->listener(next, previous);
    }

private:
    struct Cell {
        Listener listener;
        bool active;
    };
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Cell> cell;
    };
    using Entries = std::vector<Entry>;
    struct Registry {
        std::shared_ptr<const Entries> entries = std::make_shared<const Entries>();
        std::uint64_t nextId = 0;
    };

    std::shared_ptr<Registry> registry_ = std::make_shared<Registry>();
};

} // namespace qorvid::state
