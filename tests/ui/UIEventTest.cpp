/*
 * Covers the event hub, which keeps listeners by event class and hands the payload pointer of an
 * Invoke to the listeners of that class. AddEvent returns a Subscription that stands for the
 * listener: destroying it, resetting it or passing it to RemoveEvent ends the listening.
 */
#include "ui/UIEvent.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace {

class UIEventTest : public ::testing::Test {
protected:
    // The hub is static, so listeners left over from one test would change the counts and HasEvent
    // results of the next.
    void SetUp() override { UIEvent::ResetForTests(); }
    void TearDown() override { UIEvent::ResetForTests(); }
};

TEST_F(UIEventTest, ListenersHearTheirEventClassWithItsPayloadUntilRemoved) {
    std::vector<int> heard;
    // Held in an optional so that the handle can be destroyed in mid-test; reset() below runs its
    // destructor, which removes the listener.
    std::optional<UIEvent::Subscription> first =
        UIEvent::AddEvent<EventSelectSlot>([&heard](const IEvent* payload) {
            heard.push_back(dynamic_cast<const BoolEventData*>(payload)->mValue ? 1 : 0);
        });
    UIEvent::Subscription second =
        UIEvent::AddEvent<EventSelectSlot>([&heard](const IEvent*) { heard.push_back(2); });
    const UIEvent::Subscription other =
        UIEvent::AddEvent<EventBadge>([&heard](const IEvent*) { heard.push_back(3); });

    const BoolEventData on{true};
    UIEvent::Invoke<EventSelectSlot>(&on);
    // Listeners run in the order they were added: the first turns the true payload into 1, the
    // second ignores it and adds 2.
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));

    first.reset();
    UIEvent::RemoveEvent<EventBadge>(second);  // another class's handle: not removed
    UIEvent::Invoke<EventSelectSlot>(&on);
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 2}));
    UIEvent::RemoveEvent<EventSelectSlot>(second);
    UIEvent::Invoke<EventSelectSlot>(&on);
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(UIEvent::ListenerCount<EventBadge>(), 1);
}

TEST_F(UIEventTest, RaisingAnEventNobodySubscribedToCreatesNothing) {
    UIEvent::Invoke<EventInternet>();
    EXPECT_FALSE(UIEvent::HasEvent<EventInternet>());
    int heard = 0;
    const UIEvent::Subscription subscription =
        UIEvent::AddEvent<EventInternet>([&heard](const IEvent*) { ++heard; });
    EXPECT_TRUE(UIEvent::HasEvent<EventInternet>());
    UIEvent::Invoke<EventInternet>();
    EXPECT_EQ(heard, 1);
}

TEST_F(UIEventTest, AListenerRemovedOrAddedDuringTheCallWaitsForTheNextOne) {
    int laterCalls = 0;
    int addedCalls = 0;
    // Declared ahead of the remover because its lambda captures both handles by reference and uses
    // them during Invoke.
    UIEvent::Subscription later;
    UIEvent::Subscription added;
    const UIEvent::Subscription remover = UIEvent::AddEvent<EventTutorial>([&](const IEvent*) {
        later.Reset();
        // Without this check the second Invoke would overwrite the handle, and with it drop the
        // very listener that call is meant to reach.
        if (!added.IsActive())
            added = UIEvent::AddEvent<EventTutorial>([&addedCalls](const IEvent*) { ++addedCalls; });
    });
    later = UIEvent::AddEvent<EventTutorial>([&laterCalls](const IEvent*) { ++laterCalls; });

    UIEvent::Invoke<EventTutorial>();
    // The remover was added first and runs first, so the later listener is gone before its turn
    // and is skipped in this same call.
    EXPECT_EQ(laterCalls, 0);
    EXPECT_EQ(addedCalls, 0);
    UIEvent::Invoke<EventTutorial>();
    EXPECT_EQ(addedCalls, 1);
}

TEST_F(UIEventTest, AHandleOutlivingAResetHubRemovesNothing) {
    UIEvent::Subscription subscription = UIEvent::AddEvent<EventEscape>([](const IEvent*) {});
    UIEvent::ResetForTests();
    // The listener behind this handle went with the reset. Reset has to cope with that and must
    // not bring the event class back.
    subscription.Reset();
    EXPECT_FALSE(subscription.IsActive());
    EXPECT_FALSE(UIEvent::HasEvent<EventEscape>());
}

}  // namespace
