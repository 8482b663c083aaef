#include "ui/UIEvent.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(UIEventTest, ListenersHearTheirTypeUntilTheirSubscriptionEnds) {
    std::vector<int> heard;
    std::optional<UIEvent::Subscription> first =
        UIEvent::AddListener(UIEventType::EventEscape, [&heard] { heard.push_back(1); });
    const UIEvent::Subscription second =
        UIEvent::AddListener(UIEventType::EventEscape, [&heard] { heard.push_back(2); });
    const UIEvent::Subscription other =
        UIEvent::AddListener(UIEventType::EventLangueChange, [&heard] { heard.push_back(3); });

    UIEvent::Invoke(UIEventType::EventEscape);
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));

    first.reset();
    UIEvent::Invoke(UIEventType::EventEscape);
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(UIEvent::ListenerCount(UIEventType::EventEscape), 1);
}

TEST(UIEventTest, AListenerRemovedDuringTheCallIsNotCalledAfterwards) {
    int laterCalls = 0;
    UIEvent::Subscription later;
    const UIEvent::Subscription remover =
        UIEvent::AddListener(UIEventType::EventBadge, [&later] { later.Reset(); });
    later = UIEvent::AddListener(UIEventType::EventBadge, [&laterCalls] { ++laterCalls; });

    UIEvent::Invoke(UIEventType::EventBadge);
    EXPECT_EQ(laterCalls, 0);
    EXPECT_FALSE(later.IsActive());
}

}  // namespace
