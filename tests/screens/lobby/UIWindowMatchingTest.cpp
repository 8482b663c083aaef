/*
 * Tests the matching window from opening to each way out: a match found, a cancel by the player or
 * by the clock, and a refused game-server login. A test opens the window with a record holding the
 * expected wait and a callback for entering battle, then steps time or calls
 * ScreensGameNetworkView in the place of the network client. Requests are read back with LastSent,
 * and the outcome is judged by which window is open afterwards.
 */
#include "screens/lobby/UIWindowMatching.h"

#include <gtest/gtest.h>

#include "foundation/Text.h"
#include "screens/lobby/UIInfoMatchingResultData.h"
#include "screens/lobby/UIWindowReady.h"
#include "tests/screens/lobby/BattleEntryFixture.h"

namespace {

using battle_entry_testing::Refusal;
using battle_entry_testing::Reply;
using GameCore::Utils::Text;

constexpr int32_t kFriendStage = 102;
constexpr int32_t kRankedStage = 201;

class UIWindowMatchingTest : public battle_entry_testing::BattleEntryFixture {
protected:
    // The stage travels through the user data and not through the record, so it has to be set
    // before the window opens. It decides whether the match is ranked or between friends.
    UIWindowMatching* OpenMatching(int32_t stage, int32_t waitSec = 0) {
        UserManager::Instance().mUserData.mLastSelectStageIndex = stage;
        auto record = std::make_unique<UIInfoMatchingResultData>();
        record->mCallBack = [this] { ++mEnteredBattle; };
        record->waitSec = waitSec;
        // The record is moved into the window and must not be used after this line.
        return UIManager::Instance().OpenModalWindow<UIWindowMatching>(std::move(record));
    }
    // Looks the window up anew each time, so a closed window reads as null and no old pointer is
    // followed.
    static UIWindowMatching* OpenWindow() {
        return UIManager::Instance().FindUIWindow<UIWindowMatching>(true);
    }
    static UIWindowReady* OpenReady() { return UIManager::Instance().FindUIWindow<UIWindowReady>(true); }

    int mEnteredBattle = 0;
};

TEST_F(UIWindowMatchingTest, TheExpectedWaitRoundsUpToMinutesAndSaysMoreFromTheThreshold) {
    // The sample tables expand the search every 10 s, 3 times: 30 s is the threshold.
    struct Case {
        int32_t waitSec;
        int32_t text;
        int minutes;
    };
    // 29 and 30 both give one minute and differ only in the text, since the threshold is 10 x 3 =
    // 30. 61 seconds is just over a minute and rounds up to 2, while 0 still shows 1.
    const Case cases[] = {{0, UIWindowMatching::kWaitMinutesText, 1},
                          {29, UIWindowMatching::kWaitMinutesText, 1},
                          {30, UIWindowMatching::kLongWaitMinutesText, 1},
                          {61, UIWindowMatching::kLongWaitMinutesText, 2}};
    for (const Case& wait : cases) {
        UIWindowMatching* window = OpenMatching(kRankedStage, wait.waitSec);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetRemainTimeText(),
                  Text::Format(GameTableManager::GetText(wait.text), wait.minutes))
            << wait.waitSec;
    }
}

TEST_F(UIWindowMatchingTest, OnlyARankedMatchCancelsItselfAfterTheMatchingTime) {
    ASSERT_NE(OpenMatching(kFriendStage), nullptr);
    EXPECT_FALSE(OpenWindow()->IsRemainPanelShown());
    // Well past the 120 seconds at which the ranked match below cancels itself.
    StepSeconds(200);
    EXPECT_EQ(LastSent("cancel"), nullptr) << "a friend match waits without limit";
    OpenWindow()->Close();

    ASSERT_NE(OpenMatching(kRankedStage), nullptr);
    EXPECT_TRUE(OpenWindow()->IsRemainPanelShown());
    // 119.9 seconds and then 0.2 more reach 120.1, so the cancel must fall between the two checks
    // and not merely some time later.
    StepSeconds(119.9);
    EXPECT_EQ(LastSent("cancel"), nullptr);
    StepSeconds(0.2);
    ASSERT_NE(LastSent("cancel"), nullptr);
    // The flag tells a cancel by the clock from one by the player, which the next test expects to
    // be false.
    EXPECT_TRUE(LastSent("cancel")->bAuto);

    // The network client hands the reply's automatic flag on: back to ready with the retry offer.
    ScreensGameNetworkView::Instance().CancelMatching(true);
    EXPECT_EQ(OpenWindow(), nullptr);
    ASSERT_NE(OpenReady(), nullptr);
    EXPECT_TRUE(OpenReady()->IsAutoRetryPending());
    EXPECT_EQ(DialogText(), GameTableManager::GetText(UIWindowReady::kRetryText));
}

TEST_F(UIWindowMatchingTest, AFailedCancelKeepsTheWindowWaiting) {
    ASSERT_NE(OpenMatching(kRankedStage), nullptr);
    OpenWindow()->OnClickCancel();
    ASSERT_NE(LastSent("cancel"), nullptr);
    EXPECT_FALSE(LastSent("cancel")->bAuto);
    // The request alone must not close the window: only an accepted cancel may, because after a
    // refusal the player is still being matched.
    LastSent("cancel")->callback(Refusal(1));
    EXPECT_NE(OpenWindow(), nullptr);
    EXPECT_EQ(OpenReady(), nullptr);
}

TEST_F(UIWindowMatchingTest, AMatchFoundBeforeTheWindowOpensEntersOnOpening) {
    ScreensGameNetworkView& view = ScreensGameNetworkView::Instance();
    // Matching counts as open from here, before any window exists.
    view.BeginMatching();
    EXPECT_TRUE(view.IsMatchingWindowOpen()) << "the game-server login must not be dropped";
    // The match arrives while there is no window to react, so the view has to remember it until
    // one opens.
    view.EnterGame();
    ASSERT_NE(OpenMatching(kRankedStage), nullptr);
    // Checks 0.05 seconds before and 0.05 seconds after the delay. The count of exactly 1 also
    // rules out entering twice.
    StepSeconds(UIWindowMatching::kEnterSceneDelaySeconds - 0.05);
    EXPECT_EQ(mEnteredBattle, 0);
    StepSeconds(0.1);
    EXPECT_EQ(mEnteredBattle, 1);
}

TEST_F(UIWindowMatchingTest, ARefusedGameServerLoginReturnsToReadyAfterItsPopup) {
    ASSERT_NE(OpenMatching(kRankedStage), nullptr);
    ScreensGameNetworkView& view = ScreensGameNetworkView::Instance();
    // The matching window goes first and the error follows, so for a moment the popup stands
    // alone, with neither matching nor ready open.
    view.CloseMatchingWindow();
    view.ErrPopup(1, nullptr);
    EXPECT_EQ(OpenWindow(), nullptr);
    EXPECT_EQ(OpenReady(), nullptr) << "the popup comes first";
    auto* popup = UIManager::Instance().FindUIWindow<UIWindowDialogCommon>(true);
    ASSERT_NE(popup, nullptr);
    popup->OnConfirmClick();
    StepFrames(2);
    ASSERT_NE(OpenReady(), nullptr);
    // Unlike the automatic cancel, a refused login brings ready back without the offer to retry.
    EXPECT_FALSE(OpenReady()->IsAutoRetryPending());
}

TEST_F(UIWindowMatchingTest, APlayerInPlacementShowsTheTierOfNoPointsWithTheRealPoints) {
    UserData& data = UserManager::Instance().mUserData;
    // The slot must show these 250 points as they are, while the tier name is the one the table
    // gives for 0 points.
    data.mArenaData.mCurrentTierPoint = 250;
    UIWindowMatching* window = OpenMatching(kRankedStage);
    ASSERT_NE(window, nullptr);
    const UIMatching_PlayerSlot_Item* slot = window->GetPlayerSlot();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->GetArenaPointText(), "250");
    const auto bronze = GameTableManager::Instance().GetCurrentTierTableByPoint(0);
    ASSERT_TRUE(bronze.has_value());
    EXPECT_EQ(slot->GetTierText(), GameTableManager::GetText(bronze->name));
}

}  // namespace
