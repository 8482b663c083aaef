/*
 * Pins down what a raise does when its handlers change the event under it: the handlers present at
 * the start all run, and later changes count from the next raise. The handlers here subscribe,
 * unsubscribe and even destroy the event while it is being raised.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/MulticastEvent.h"

namespace {

TEST(MulticastEventTest, RaiseCallsTheHandlersPresentWhenItWasRaised) {
    MulticastEvent<int> event;
    std::vector<int> calls;
    MulticastEvent<int>::Token second = 0;
    event.Subscribe([&](int value) {
        calls.push_back(value);
        event.Unsubscribe(second);                             // still called this time
        event.Subscribe([&](int v) { calls.push_back(-v); });  // not called this time
    });
    // The first handler captured this token by reference, so it sees the value assigned here by
    // the time the event is raised.
    second = event.Subscribe([&](int value) { calls.push_back(value * 10); });

    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 10}));
    calls.clear();
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<int>{2, -2}));
}

TEST(MulticastEventTest, HandlerMayDestroyTheEventsOwner) {
    struct Owner {
        MulticastEvent<int> changed;
    };
    auto owner = std::make_unique<Owner>();
    int after = 0;
    owner->changed.Subscribe([&](int) { owner.reset(); });
    owner->changed.Subscribe([&](int value) { after = value; });
    owner->changed.Raise(7);
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(after, 7);
}

}  // namespace
