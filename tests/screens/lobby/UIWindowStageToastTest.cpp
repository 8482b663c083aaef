/*
 * Sends a burst of five messages to the stage toast and follows its items as they are taken from
 * the pool and returned to it.
 */
#include "screens/lobby/UIWindowStageToast.h"

#include <gtest/gtest.h>

#include "battle_view/BattleWindows.h"
#include "tests/screens/lobby/BattleEntryFixture.h"

namespace {

class UIWindowStageToastTest : public battle_entry_testing::BattleEntryFixture {
protected:
    static UIWindowStageToast* Shown() {
        return UIManager::Instance().FindUIWindow<UIWindowStageToast>(true);
    }
};

TEST_F(UIWindowStageToastTest, MessagesBeyondThePoolAreDroppedAndTheLastReturnClosesTheWindow) {
    // A burst: each message half a second after the one before, a second each.
    for (int i = 0; i < 5; ++i) {
        BattleWindows::OpenStageToast("message " + std::to_string(i), i % 2 == 0,
                                      0.5f * static_cast<float>(i), 1);
    }
    UIWindowStageToast* window = Shown();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->FreeItemCount(), 0) << "the fifth message found no item";
    // The four accepted messages start at 0, 0.5, 1 and 1.5 s and last a second each. At 1.2 s the
    // first has given its item back while others still play; at 3.7 s the last, due to end at 2.5
    // s, is gone too.
    StepSeconds(1.2);
    EXPECT_NE(Shown(), nullptr) << "later messages still play";
    EXPECT_GT(window->FreeItemCount(), 0);
    StepSeconds(2.5);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(window->FreeItemCount(), window->GetMaxStackCount());
}

}  // namespace
