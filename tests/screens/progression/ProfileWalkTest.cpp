// The profile and the battle log against the web stand-in, pressed by the pointer through the UI camera: a
// signed-in player changes the nickname, views a deck of a logged match and replays an added match to its
// result, after which the lobby shows both again.
#include <chrono>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "screens/cards/UIWindowDeckInfoPopup.h"
#include "screens/lobby/UIWindowGameResult.h"
#include "screens/lobby/UIWindowLobby.h"
#include "screens/progression/UIScrollItemBattleLog.h"
#include "screens/progression/UIWindowBattleLog.h"
#include "screens/progression/UIWindowChangeNicknamePopup.h"
#include "screens/progression/UIWindowPot.h"
#include "screens/progression/UIWindowProfile.h"
#include "shell/UserManager.h"
#include "tests/screens/LobbyWalkFixture.h"
#include "ui/UIWindowDialogCommon.h"

namespace {

constexpr std::int64_t kOwnKey = 100001;
constexpr std::int64_t kOlderBuildLog = 7001;
constexpr std::int64_t kRecordedLog = 8001;

class ProfileWalkTest : public engine::testing::LobbyWalkFixture {
protected:
    void SetUp() override {
        LobbyWalkFixture::SetUp();
        // The client's own scenes: a UI camera routing the pointer, and the battle screen a replay needs.
        client::RegisterClientScenes();
    }

    template <class Window>
    Window* WaitForWindow() {
        Window* window = nullptr;
        StepUntil(
            [&] {
                window = UIManager::Instance().FindUIWindow<Window>(true);
                return window != nullptr;
            },
            kWalkDeadline);
        StepFrames(3);
        return window;
    }

    static UIBaseWindow* TopWindow() {
        const auto shown = UIManager::Instance().GetBands().TopDown();
        return shown.empty() ? nullptr : shown.front().Get();
    }

    UIWindowProfile* OpenProfileFromTheLobby(GameSceneManager& root) {
        EXPECT_TRUE(StepUntilLobby(root)) << ::testing::PrintToString(ScenesEntered());
        auto* lobby = WaitForWindow<UIWindowLobby>();
        EXPECT_NE(lobby, nullptr);
        if (!lobby)
            return nullptr;
        // The day's popups over the lobby go by their close buttons.
        StepSeconds(2);
        for (int popups = 0; popups < 3 && TopWindow() != lobby; ++popups) {
            ClickOn(TopWindow()->GetGameObject(), "Close");
            StepSeconds(0.5);
        }
        ClickOn(lobby->GetGameObject(), "Menu/Profile");
        return WaitForWindow<UIWindowProfile>();
    }

    static UIScrollItemBattleLog* RowOf(UIWindowBattleLog& window, std::int64_t logSN) {
        for (int i = 0; i < static_cast<int>(window.GetBattleLogs().lArenaBattleLog.size()); ++i) {
            engine::GameObject* row = window.mRecordListView->GetItemObject(i);
            auto* item = row ? row->GetComponent<UIScrollItemBattleLog>() : nullptr;
            if (item && row->IsActiveSelf() && item->GetBattleLog().mLogSN == logSN)
                return item;
        }
        return nullptr;
    }
};

TEST_F(ProfileWalkTest, ANameChangeReachesTheServerAndTheProfileAndTheTierButtonOpensTheTierTable) {
    GameSceneManager* root = StartClientScenes("tester01", "tester01-pass");
    ASSERT_NE(root, nullptr);
    UIWindowProfile* profile = OpenProfileFromTheLobby(*root);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->nickNameText->GetText(), "Tester01");
    ClickOn(*profile->mEditNickNameBtn);
    auto* popup = WaitForWindow<UIWindowChangeNicknamePopup>();
    ASSERT_NE(popup, nullptr);
    ClickOn(popup->mInput->GetGameObject());
    engine::Input::InjectText("Renamed01");
    StepFrames(2);
    EXPECT_EQ(popup->mInput->GetValue(), "Renamed01");
    ClickOn(*popup->mChangeOnBtn);
    auto* dialog = WaitForWindow<UIWindowDialogCommon>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetDescription(), "Change your nickname to Renamed01?");
    ClickOn(dialog->GetGameObject(), "Buttons/Button0");
    ASSERT_TRUE(StepUntil([&] { return profile->nickNameText->GetText() == "Renamed01"; }, kWalkDeadline));
    EXPECT_EQ(UserManager::Instance().GetUserName(), "Renamed01");
    EXPECT_FALSE(profile->mEditNickNameBtn->IsActiveSelf()) << "the one free change is used";

    ClickOn(profile->GetGameObject(), "TierInfo");
    auto* pot = WaitForWindow<UIWindowPot>();
    ASSERT_NE(pot, nullptr);
    EXPECT_EQ(pot->GetSelectTab(), PotTabType::RankTable);
}

TEST_F(ProfileWalkTest, ALoggedDeckShowsAndARecordedMatchReplaysBackToProfileAndLog) {
    ASSERT_TRUE(mServer->Control(
        R"({"add":"battleLog","log":{"mLogSN":8001,"mWinUserKey":100001,"mArenaBattleLogUserDataList":[)"
        R"({"mUserKey":100001,"mName":"Tester01","mTierPoint":110,"mGetTierPoint":10,"mPlayCount":12},)"
        R"({"mUserKey":100002,"mName":"Tester02","mTierPoint":205,"mGetTierPoint":-10,"mPlayCount":31}],)"
        R"("replay":{"randomIndex":3}}})"));
    GameSceneManager* root = StartClientScenes("tester01", "tester01-pass");
    ASSERT_NE(root, nullptr);
    UIWindowProfile* profile = OpenProfileFromTheLobby(*root);
    ASSERT_NE(profile, nullptr);
    ClickOn(profile->GetGameObject(), "BattleLog");
    auto* log = WaitForWindow<UIWindowBattleLog>();
    ASSERT_NE(log, nullptr);
    ASSERT_EQ(log->GetBattleLogs().lArenaBattleLog.size(), 2u);

    UIScrollItemBattleLog* older = RowOf(*log, kOlderBuildLog);
    ASSERT_NE(older, nullptr);
    EXPECT_FALSE(older->replayPanel->IsActiveSelf()) << "played with an older build";
    EXPECT_TRUE(older->loseBG->IsActiveSelf());
    EXPECT_EQ(older->lPlayerUI[0].userNameText->GetText(), "Tester01");
    EXPECT_EQ(older->lPlayerUI[1].userNameText->GetText(), "Tester02");
    ClickOn(*older->lPlayerUI[1].btnObject);
    auto* deck = WaitForWindow<UIWindowDeckInfoPopup>();
    ASSERT_NE(deck, nullptr);
    EXPECT_EQ(deck->GetCardList().size(), 2u);
    ClickOn(deck->GetGameObject(), "Close");
    StepFrames(3);

    UIScrollItemBattleLog* recorded = RowOf(*log, kRecordedLog);
    ASSERT_NE(recorded, nullptr);
    ASSERT_TRUE(recorded->replayPanel->IsActiveSelf());
    EXPECT_TRUE(recorded->winBG->IsActiveSelf());
    ClickOn(*recorded->replayPanel, "ReplayButton");
    ASSERT_TRUE(StepUntil(
        [&] {
            return root->GetCurSceneType() == GameSceneType::StageScene && !root->IsChangingScene() &&
                   !root->GetCurScene()->IsLoading();
        },
        kWalkDeadline))
        << ::testing::PrintToString(ScenesEntered());
    EXPECT_TRUE(UserManager::Instance().IsReplayGame());
    EXPECT_EQ(UserManager::Instance().mReplayGameData.randomIndex, 3);
    // The recording plays to its end and shows the recorded result, whose confirmation leaves the battle.
    auto* result = WaitForWindow<UIWindowGameResult>();
    ASSERT_NE(result, nullptr) << ::testing::PrintToString(ScenesEntered());
    ClickOn(result->GetGameObject(), "Home");
    ASSERT_TRUE(StepUntilLobby(*root)) << ::testing::PrintToString(ScenesEntered());
    auto* reopened = WaitForWindow<UIWindowBattleLog>();
    ASSERT_NE(reopened, nullptr);
    EXPECT_NE(UIManager::Instance().FindUIWindow<UIWindowProfile>(true), nullptr)
        << "the profile under the log";
    EXPECT_EQ(reopened->GetBattleLogs().lArenaBattleLog.size(), 2u);
    EXPECT_EQ(UIManager::Instance().FindUIWindow<UIWindowLobby>(true), nullptr);
    for (const engine::LogEntry& entry : Log().Entries())
        EXPECT_NE(entry.type, engine::LogType::Error) << entry.message;
}

}  // namespace
