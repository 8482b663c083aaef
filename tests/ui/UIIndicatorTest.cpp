/*
 * Checks when the waiting indicator counts as shown, when its spinner appears and what ends it.
 * The tests share one indicator instance, which consults the installed host about queued requests
 * when it is stopped with the queue check.
 */
#include "ui/UIIndicator.h"

#include <gtest/gtest.h>

#include "tests/support/UIFixture.h"

namespace {

class QueuedRequestsHost : public UIHost {
public:
    bool queued = true;
    bool IsLobbyRequestQueued() const override { return queued; }
};

using UIIndicatorTest = engine::testing::UIFixture;

TEST_F(UIIndicatorTest, TheSpinnerWaitsASecondAndEverythingHidesAtTheTimeOut) {
    UIIndicator* indicator = UIIndicator::Instance();
    indicator->StartIndicator(false, 5, UIIndicator::kWaitingText);
    ASSERT_NE(indicator->GetIndicatorAni(), nullptr);
    EXPECT_TRUE(UIIndicator::IsIndicate());
    EXPECT_FALSE(indicator->GetIndicatorAni()->IsActiveSelf());
    StepSeconds(1.05);
    EXPECT_TRUE(indicator->GetIndicatorAni()->IsActiveSelf());
    // 1.05 + 3.9 = 4.95 s is just inside the 5 s limit; the next 0.1 s passes it.
    StepSeconds(3.9);
    EXPECT_TRUE(UIIndicator::IsIndicate());
    StepSeconds(0.1);
    EXPECT_FALSE(UIIndicator::IsIndicate());
}

TEST_F(UIIndicatorTest, StoppingWithTheQueueCheckWaitsForQueuedRequests) {
    auto host = std::make_unique<QueuedRequestsHost>();
    // Taken before the move: UIHost then owns the object, and the test still has to change its
    // flag.
    QueuedRequestsHost& queued = *host;
    UIHost::Set(std::move(host));
    UIIndicator::Instance()->StartIndicator(true, 10, UIIndicator::kWaitingText);
    UIIndicator::Instance()->StopIndicator(true);
    EXPECT_TRUE(UIIndicator::IsIndicate());
    queued.queued = false;
    UIIndicator::Instance()->StopIndicator(true);
    EXPECT_FALSE(UIIndicator::IsIndicate());
    UIIndicator::SetIndicator(true);
    EXPECT_TRUE(UIIndicator::IsIndicate());
}

}  // namespace
