#include "lib/event_hub.h"
#include "state/host_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qorvid::host {
namespace {

using data::Json;

TEST(EventHub, EveryListenerOfTheEventHearsIt)
{
    EventHub hub;
    std::vector<std::string> heard;
    auto first = hub.listen(state::hostEvent::windowToggled, [&](const Json& payload) { heard.push_back("first " + payload.dump()); });
    auto other = hub.listen("other-event", [&](const Json&) { heard.push_back("other"); });
    auto second = hub.listen(state::hostEvent::windowToggled, [&](const Json& payload) { heard.push_back("second " + payload.dump()); });

    hub.publish(state::hostEvent::windowToggled, nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"first null", "second null"}));
}

TEST(EventHub, UnsubscribedListenersHearNothing)
{
    EventHub hub;
    std::vector<std::string> heard;
    std::unique_ptr<state::HostBridge::Subscription> third;
    // The first listener ends the third one's subscription while the event is being delivered.
    auto first = hub.listen(state::hostEvent::windowToggled, [&](const Json&) {
        heard.push_back("first");
        third.reset();
    });
    auto second = hub.listen(state::hostEvent::windowToggled, [&](const Json&) { heard.push_back("second"); });
    third = hub.listen(state::hostEvent::windowToggled, [&](const Json&) { heard.push_back("third"); });

    hub.publish(state::hostEvent::windowToggled, nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));

    heard.clear();
    second.reset();
    hub.publish(state::hostEvent::windowToggled, nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
}

TEST(EventHub, ASubscriptionMayOutliveTheHub)
{
    std::unique_ptr<state::HostBridge::Subscription> subscription;
    {
        EventHub hub;
        subscription = hub.listen(state::hostEvent::windowToggled, [](const Json&) {});
    }
    subscription.reset(); // must not touch the hub
}

} // namespace
} // namespace qorvid::host
