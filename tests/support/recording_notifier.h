#pragma once

#include "state/notifications.h"

#include <utility>
#include <vector>

namespace qorvid::test_support {

// Keeps every notification shown, in order.
struct RecordingNotifier final : state::Notifier {
    std::vector<state::Notification> shown;
    void notify(state::Notification notification) override { shown.push_back(std::move(notification)); }
};

} // namespace qorvid::test_support
