/*
 * Tests the ready window, where a stage is chosen and started, by pressing start under different
 * user data and reading what was sent. A start passes through local checks first: a failing one
 * shows a toast or dialog, or asks for a card resync, and no start request goes out. When a
 * request does go out, the test calls its stored callback with a reply and checks where that
 * leads: card resync, battle or the matching window. Mode and stage are handed over through the
 * shared user data, so they must be set before the window opens.
 */
#include "screens/lobby/UIWindowReady.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/Text.h"
#include "net/MatchPacketBodies.h"
#include "screens/lobby/UIReady_StageList.h"
#include "screens/lobby/UIScrollItemStage.h"
#include "screens/lobby/UIWindowMatching.h"
#include "shell/UIUtils.h"
#include "tests/screens/lobby/BattleEntryFixture.h"
#include "ui/UIWindowCallBackData.h"

namespace {

using battle_entry_testing::Refusal;
using battle_entry_testing::Reply;
using GameCore::Utils::Text;
using testing_decks::CompleteDeck;
using testing_decks::GiveDeck;

constexpr int32_t kTutorialStage = 1;
constexpr int32_t kPracticeStage = 101;
constexpr int32_t kFriendStage = 102;
constexpr int32_t kRankedStage = 201;

class UIWindowReadyTest : public battle_entry_testing::BattleEntryFixture {
protected:
    // Opening may change the mode and stage set here, as the tutorial test shows, so read them
    // again from the user data afterwards.
    UIWindowReady& OpenReady(StageModeType mode, int32_t stage) {
        UserData& data = UserManager::Instance().mUserData;
        data.mLastSelectStageMode = mode;
        data.mLastSelectStageIndex = stage;
        auto* ready = UIManager::Instance().OpenModalWindow<UIWindowReady>(
            std::make_unique<UIWindowCallBackData>([this] { ++mEnteredBattle; }));
        // EXPECT is used because the ASSERT macros return without a value and do not compile in a
        // function that returns one.
        EXPECT_NE(ready, nullptr);
        // Lets the window settle for a few frames before the test presses anything.
        StepFrames(3);
        return *ready;
    }

    int mEnteredBattle = 0;
};

// Each refusal stops the start before anything is sent.
struct RefusalCase {
    const char* name;
    StageModeType mode;
    int32_t stage;
    // Runs on fresh user data before the window opens.
    std::function<void(UserData&)> arrange;
    std::string roomCode;
    // A function and not a string, so the text is looked up when the case is compared and not when
    // the table of cases is built.
    std::function<std::string()> expectedToast;
    std::function<std::string()> expectedDialog;
};

TEST_F(UIWindowReadyTest, StartChecksRefuseInOrderAndSendNothing) {
    const auto text = [](int32_t id) { return [id] { return GameTableManager::GetText(id); }; };
    // An empty text means that nothing of that kind may be shown, so each case also checks that
    // the other form of message stays away.
    const auto none = [] { return std::string{}; };
    // The season's end is still 600 seconds away, but with this calculate time a ranked start is
    // already refused.
    const auto calculating = [](UserData& data) {
        data.mArenaData.mSeasonEndTime = static_cast<int32_t>(kNow + 600);
        data.mArenaData.mSeasonCalculateTime = 60;
    };
    // Each case fails one check only. "12345" is all digits but one short, while "-12345" has the
    // right length and fails on its sign. The friend case under the entry limit carries a valid
    // code, so only the limit can stop it.
    const RefusalCase cases[] = {
        {"entry limit, ranked",
         StageModeType::PVP,
         kRankedStage,
         [](UserData&) {},
         {},
         none,
         [] {
             // The 90 seconds must match the limit of kNow + 90 set in the loop below.
             return Text::Format("{0}\n({1})", GameTableManager::GetText(UIWindowReady::kEntryLimitText),
                                 GameCore::Utils::UIUtils::GetRemainTime(90, true));
         }},
        {"entry limit, friend", StageModeType::FRIEND, kFriendStage, [](UserData&) {}, "123456", none,
         [] {
             return Text::Format("{0}\n({1})", GameTableManager::GetText(UIWindowReady::kEntryLimitText),
                                 GameCore::Utils::UIUtils::GetRemainTime(90, true));
         }},
        {"season calculated, ranked",
         StageModeType::PVP,
         kRankedStage,
         calculating,
         {},
         text(UIWindowReady::kSeasonCalculateText),
         none},
        {"five digits", StageModeType::FRIEND, kFriendStage, [](UserData&) {}, "12345",
         text(UIWindowReady::kRoomCodeLengthText), none},
        {"a sign is no digit", StageModeType::FRIEND, kFriendStage, [](UserData&) {}, "-12345",
         text(UIWindowReady::kRoomCodeDigitsText), none},
        {"expired day",
         StageModeType::PVE,
         kPracticeStage,
         [](UserData& data) { data.mDailyQuestDatas.mDailyDataExpireTime = kNow - 1; },
         {},
         none,
         text(UIWindowReady::kDailyExpiredText)},
    };
    for (const RefusalCase& refusal : cases) {
        SCOPED_TRACE(refusal.name);
        // Each case starts with new user data, no open windows and an empty send list, so no
        // message or limit from the case before can satisfy it.
        UserManager::DestroyInstanceForTests();
        UIManager::Instance().RemoveUI(SortingLayerType::Default, SortingLayerType::Top);
        mSent.clear();
        // A complete deck, so that the deck checks cannot be what stops the start.
        GiveDeck(1, CompleteDeck());
        UserManager& user = UserManager::Instance();
        // True when the name begins with "entry limit", so renaming a case can change its setup.
        // The limit sits on UserManager, out of reach of arrange, which gets only the UserData.
        if (std::string(refusal.name).rfind("entry limit", 0) == 0) {
            user.mPVPModeEntryTimeLimit = kNow + 90;
        }
        refusal.arrange(user.mUserData);
        user.mUserData.mLastFriendModePassword = refusal.roomCode;
        UIWindowReady& ready = OpenReady(refusal.mode, refusal.stage);
        ready.OnClickStart();
        EXPECT_TRUE(mSent.empty());
        EXPECT_EQ(ToastText(), refusal.expectedToast());
        EXPECT_EQ(DialogText(), refusal.expectedDialog());
    }
}

TEST_F(UIWindowReadyTest, AFriendStartWhileTheSeasonIsCalculatedGoesOutWithItsCode) {
    GiveDeck(1, CompleteDeck());
    UserData& data = UserManager::Instance().mUserData;
    // The same season data refuses a ranked start in the test above, but a friend match must go
    // through.
    data.mArenaData.mSeasonEndTime = static_cast<int32_t>(kNow + 600);
    data.mArenaData.mSeasonCalculateTime = 60;
    data.mLastFriendModePassword = "012345";
    UIWindowReady& ready = OpenReady(StageModeType::FRIEND, kFriendStage);
    EXPECT_TRUE(ready.IsPasswordPanelShown());
    ready.OnClickStart();
    const auto* sent = LastSent("matching");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->stageIndex, kFriendStage);
    // The leading zero has to survive, so the code must be carried as text and never turned into a
    // number.
    EXPECT_EQ(sent->password, "012345");
}

TEST_F(UIWindowReadyTest, TheRoomCodeTakesDigitsOnly) {
    UIWindowReady& ready = OpenReady(StageModeType::FRIEND, kFriendStage);
    ready.OnChangePassword("123");
    // Signs and leading spaces are listed because common number parsers accept them. A refused
    // entry leaves the earlier "123" in place and does not clear it.
    for (const char* refused : {"12a456", "-12345", "+1", " 12"}) {
        ready.OnChangePassword(refused);
        EXPECT_EQ(ready.GetPasswordValue(), "123") << refused;
    }
    // Empty text is accepted, otherwise the last digit could never be deleted.
    ready.OnChangePassword("");
    EXPECT_EQ(ready.GetPasswordValue(), "");
}

TEST_F(UIWindowReadyTest, TheDeckChecksStopAStageWithTheOwnDeckOnly) {
    // A short deck of 29 cards, and a deck holding a card still inside its limited time.
    GiveDeck(1, {{2001, 29}});
    UIWindowReady& ready = OpenReady(StageModeType::PVE, kPracticeStage);
    ready.OnClickStart();
    EXPECT_TRUE(mSent.empty());
    EXPECT_EQ(ToastText(), Text::Format(GameTableManager::GetText(UIWindowReady::kShortDeckText), 30));

    GiveDeck(1, CompleteDeck());
    UserData& data = UserManager::Instance().mUserData;
    const int64_t limited = data.mUserCardDeckDatas.GetData(1)->mDeckCardList.front();
    // The limit lies 100 seconds ahead, so the deck is complete but its first card is still
    // limited. The window stays open and must look at the deck again on the next press.
    data.mUserCards.GetData(limited)->mLimitedTime = kNow + 100;
    ready.OnClickStart();
    ASSERT_NE(LastSent("cardsync"), nullptr);
    // The local check asks for a resync with the same code that the server's refusal carries in
    // the next test, and no solo request goes out.
    EXPECT_EQ(LastSent("cardsync")->code, 12004003);
    EXPECT_EQ(LastSent("solo"), nullptr);

    // The tutorial stage brings its own deck: no deck check at all, and no daily check.
    mSent.clear();
    // The expired day that stops a practice stage in the refusal test. The limited card is still
    // in the deck as well, so either check would block this start if it ran.
    data.mDailyQuestDatas.mDailyDataExpireTime = kNow - 1;
    UIWindowReady& tutorial = OpenReady(StageModeType::Tutorial, kTutorialStage);
    EXPECT_TRUE(tutorial.IsStartLit());
    tutorial.OnClickStart();
    ASSERT_NE(LastSent("solo"), nullptr);
    EXPECT_EQ(LastSent("solo")->stageIndex, kTutorialStage);
}

TEST_F(UIWindowReadyTest, RepliesRouteToTheCardResyncTheBattleOrTheMatchingWindow) {
    GiveDeck(1, CompleteDeck());
    // Both codes lead to the resync, which must pass on the code it was given.
    for (const int32_t code : {12004002, 12004003}) {
        mSent.clear();
        UIWindowReady& ready = OpenReady(StageModeType::PVE, kPracticeStage);
        ready.OnClickStart();
        ASSERT_NE(LastSent("solo"), nullptr);
        LastSent("solo")->callback(Refusal(code));
        ASSERT_NE(LastSent("cardsync"), nullptr) << code;
        EXPECT_EQ(LastSent("cardsync")->code, code);
    }

    mSent.clear();
    UIWindowReady& practice = OpenReady(StageModeType::PVE, kPracticeStage);
    practice.OnClickStart();
    RSSoloGamePacketBody solo;
    solo.stageindex = kPracticeStage;
    LastSent("solo")->callback(Reply(solo));
    EXPECT_EQ(mEnteredBattle, 1);
    EXPECT_EQ(UserManager::Instance().mCurrentPlayStageIndex, kPracticeStage);

    mSent.clear();
    UIWindowReady& ranked = OpenReady(StageModeType::PVP, kRankedStage);
    ranked.OnClickStart();
    ASSERT_NE(LastSent("matching"), nullptr);
    // A ranked request carries no room code.
    EXPECT_EQ(LastSent("matching")->password, "");
    RSMatchingPacketBody matching;
    matching.stageIndex = kRankedStage;
    // 20 seconds is below the 30-second threshold of the sample tables, so the ordinary wait text
    // appears, rounded up to 1 minute.
    matching.waitsec = 20;
    LastSent("matching")->callback(Reply(matching));
    StepFrames(2);
    EXPECT_EQ(UIManager::Instance().FindUIWindow<UIWindowReady>(true), nullptr);
    const auto* window = UIManager::Instance().FindUIWindow<UIWindowMatching>(true);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetRemainTimeText(),
              Text::Format(GameTableManager::GetText(UIWindowMatching::kWaitMinutesText), 1));
    // The count is still the 1 from the practice battle above; the matching reply adds nothing.
    EXPECT_EQ(mEnteredBattle, 1) << "the battle waits for the match";
}

TEST_F(UIWindowReadyTest, ChoosingAFriendStageInThePracticeListShowsTheRoomCode) {
    GiveDeck(1, CompleteDeck());
    UIWindowReady& ready = OpenReady(StageModeType::PVE, kPracticeStage);
    EXPECT_FALSE(ready.IsPasswordPanelShown());
    UIReady_PVEStage* list = ready.GetPVEStage();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetStageIndexList(), (std::vector<int32_t>{kPracticeStage, kFriendStage}));
    // Choosing the stage in the list must also switch the mode, since the window was opened for
    // practice.
    list->OnSelectStage(kFriendStage);
    EXPECT_TRUE(ready.IsPasswordPanelShown());
    EXPECT_EQ(UserManager::Instance().mUserData.mLastSelectStageMode, StageModeType::FRIEND);
}

TEST_F(UIWindowReadyTest, TheTutorialOffersTheStageAfterTheClearedOneOrKeepsTheLast) {
    UserData& data = UserManager::Instance().mUserData;
    data.clearTutorialStageIndex = kTutorialStage;
    // Stage 0 is passed in, so the index checked below can only come from the window's own choice:
    // stage 1 is cleared and its next stage is 101.
    UIWindowReady& ready = OpenReady(StageModeType::Tutorial, 0);
    EXPECT_EQ(data.mLastSelectStageIndex, kPracticeStage) << "stage 1's next stage";
    // The practice stage shows in its own list, under its own title.
    EXPECT_EQ(data.mLastSelectStageMode, StageModeType::PVE);
    ASSERT_NE(ready.GetPVEStage(), nullptr);
    EXPECT_TRUE(ready.GetPVEStage()->GetGameObject().IsActiveInHierarchy());
    EXPECT_FALSE(ready.GetTutorialStage()->GetGameObject().IsActiveInHierarchy());

    data.clearTutorialStageIndex = kPracticeStage;
    OpenReady(StageModeType::Tutorial, 0);
    EXPECT_EQ(data.mLastSelectStageIndex, kPracticeStage) << "no next stage keeps the cleared one";
}

TEST_F(UIWindowReadyTest, TheRetryAfterAnAutomaticCancelStartsAgainAfterFiveSeconds) {
    GiveDeck(1, CompleteDeck());
    UIWindowReady& ready = OpenReady(StageModeType::PVP, kRankedStage);
    ready.OpenRetryStart();
    EXPECT_EQ(DialogText(), GameTableManager::GetText(UIWindowReady::kRetryText));
    // Checks 0.1 seconds before and 0.1 seconds after the retry time.
    StepSeconds(UIWindowReady::kAutoRetrySeconds - 0.1);
    EXPECT_EQ(LastSent("matching"), nullptr);
    StepSeconds(0.2);
    EXPECT_NE(LastSent("matching"), nullptr);
    // The start came without a press, so the dialog has to close by itself too.
    EXPECT_EQ(UIManager::Instance().FindUIWindow<UIWindowDialogCommon>(true), nullptr);
}

}  // namespace
