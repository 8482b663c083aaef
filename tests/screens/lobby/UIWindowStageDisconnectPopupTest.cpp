/*
 * Checks when the disconnect popup's countdown starts and stops, which message may replace the one
 * shown, and what closes it. The popup is opened and closed through static functions, while the
 * clock is moved by StepSeconds, so the expected texts follow from seconds counted from kNow.
 * SetUp fixes the two detection times and the player's own key, on which those sums rest.
 */
#include "screens/lobby/UIWindowStageDisconnectPopup.h"

#include <gtest/gtest.h>

#include "foundation/Text.h"
#include "tests/screens/lobby/BattleEntryFixture.h"

namespace {

using GameCore::Utils::Text;

constexpr int64_t kOwnKey = 7;
constexpr int64_t kOpponentKey = 8;

class UIWindowStageDisconnectPopupTest : public battle_entry_testing::BattleEntryFixture {
protected:
    void SetUp() override {
        BattleEntryFixture::SetUp();
        // The configuration is copied, changed in two fields and set back whole, so its other
        // values stay as loaded.
        BEConfiguration conf = *GameTableManager::Instance().SystemConf();
        conf.disconnectDetectTime = 10;
        conf.unstableDetectTime = 5;
        GameTableManager::Instance().SetSystemConf(conf);
        UserManager::Instance().mUserData.mInfo.mUserKey = kOwnKey;
    }

    static UIWindowStageDisconnectPopup* Open(PVPDisconnectMessageType type, int64_t userKey,
                                              int64_t remain) {
        return UIWindowStageDisconnectPopup::Open({type, userKey, remain});
    }
    // Builds the expected text from the same table entry the popup names, so the tests do not
    // depend on its wording.
    static std::string Own(int64_t seconds) {
        return Text::Format(GameTableManager::GetText(UIWindowStageDisconnectPopup::kOwnSecondsText),
                            seconds);
    }
};

TEST_F(UIWindowStageDisconnectPopupTest, TheOwnCountdownStartsAfterTheUnstableLeadAndEndsAtItsSecond) {
    UIWindowStageDisconnectPopup* popup = Open(PVPDisconnectMessageType::My_Disconnect, kOwnKey, 20);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetUnixRemainTime(), kNow + 26) << "10 - 5 + 1 s of lead, then 20 s";
    // At 5.9 s the 6 s lead still runs and the text is empty. At 6.1 s, 19.9 s remain and read as
    // 20. At 26.6 s the end has passed, and the text stays at 0 instead of going negative.
    StepSeconds(5.9);
    EXPECT_EQ(popup->GetBottomRedText(), "");
    StepSeconds(0.2);
    EXPECT_EQ(popup->GetBottomRedText(), Own(20));
    StepSeconds(20.5);
    EXPECT_EQ(popup->GetBottomRedText(), Own(0));
}

TEST_F(UIWindowStageDisconnectPopupTest, ALostLinkIsReplacedOnlyByClosingIt) {
    UIWindowStageDisconnectPopup* popup = Open(PVPDisconnectMessageType::Other_Disconnect, kOpponentKey, 20);
    ASSERT_NE(popup, nullptr);
    Open(PVPDisconnectMessageType::Connect, kOpponentKey, 0);
    EXPECT_EQ(popup->GetShownType(), PVPDisconnectMessageType::Other_Disconnect);
    UIWindowStageDisconnectPopup::ClosePopup(PVPDisconnectMessageType::Connect);
    EXPECT_TRUE(popup->GetGameObject().IsActiveSelf()) << "closing by another type leaves it";
    UIWindowStageDisconnectPopup::ClosePopup(PVPDisconnectMessageType::Other_Disconnect);
    EXPECT_FALSE(popup->GetGameObject().IsActiveSelf());

    // An unstable notice gives way to the next message.
    popup = Open(PVPDisconnectMessageType::Other_AnimationSync, kOpponentKey, 0);
    Open(PVPDisconnectMessageType::Connect, kOpponentKey, 0);
    EXPECT_EQ(popup->GetShownType(), PVPDisconnectMessageType::Connect);
}

TEST_F(UIWindowStageDisconnectPopupTest, TheCountdownStopsAtTheCloseThoughAHideAnimationStillPlays) {
    UIWindowStageDisconnectPopup* popup = Open(PVPDisconnectMessageType::My_Disconnect, kOwnKey, 20);
    ASSERT_NE(popup, nullptr);
    HoldHideAnimation(*popup);
    // Eight seconds are two past the lead, so the countdown is already running when its text is
    // kept.
    StepSeconds(8);
    const std::string shown = popup->GetBottomRedText();
    popup->Close();
    // This brings the clock to 38 s, past the end at 26 s, so a countdown still running would have
    // changed the text.
    StepSeconds(30);
    // The popup must still be shown here, or the unchanged text would prove nothing about the
    // countdown.
    ASSERT_TRUE(popup->GetGameObject().IsActiveSelf());
    EXPECT_EQ(popup->GetBottomRedText(), shown)
        << "a closed popup no longer counts down to the end of the battle";
}

}  // namespace
