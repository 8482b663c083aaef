/*
 * Puts a LobbyPlayerStateHost into the UserManager and checks that what the manager is asked to do
 * comes out on the other side, as a UI event or as a callback.
 */
#include "screens/lobby/LobbyPlayerStateHost.h"

#include <gtest/gtest.h>

#include <memory>

#include "shell/UserManager.h"
#include "tests/support/UIFixture.h"
#include "ui/UIEvent.h"

namespace {

class LobbyPlayerStateHostTest : public engine::testing::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        UserManager::Instance().SetHost(std::make_unique<LobbyPlayerStateHost>());
    }
    void TearDown() override {
        UserManager::Instance().SetHost(nullptr);
        UIFixture::TearDown();
    }
};

TEST_F(LobbyPlayerStateHostTest, GoodsChangeReachesTheUIEvent) {
    int raised = 0;
    UIEvent::Subscription goods = UIEvent::AddEvent<EventGoodsChange>([&](const IEvent*) { ++raised; });
    UserManager::Instance().RaiseGoodsChange();
    EXPECT_EQ(raised, 1);
    // The handler holds a reference to the local counter, so the subscription must end before the
    // counter goes out of scope.
    goods.Reset();
}

// Without a network client the daily data cannot be asked for; the caller still hears back at once.
TEST_F(LobbyPlayerStateHostTest, DailyDataWithoutAServerClientAnswersAtOnce) {
    bool answered = false;
    // No frame is stepped between the request and the check, so the callback has to run inside the
    // call itself.
    UserManager::Instance().GetHost().RequestGetDailyInitData([&] { answered = true; });
    EXPECT_TRUE(answered);
}

}  // namespace
