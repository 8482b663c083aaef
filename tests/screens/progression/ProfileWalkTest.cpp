// The profile and the battle log against the web stand-in, pressed by the pointer through the UI camera: a
// signed-in player changes the nickname, views a deck of a logged match, and replays a practice battle the
// client recorded itself, played again action by action to its result, after which the lobby shows both
// again.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleStageManager.h"
#include "battle/Player.h"
#include "battle_view/BattleScreen.h"
#include "engine/codec/Base64.h"
#include "engine/codec/MessagePack.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "net/GamePlayActionData.h"
#include "net/GameUserInfo.h"
#include "screens/cards/UIWindowDeckInfoPopup.h"
#include "screens/lobby/UIWindowGameResult.h"
#include "screens/lobby/UIWindowLobby.h"
#include "screens/lobby/UIWindowReady.h"
#include "screens/lobby/UIWindowStageMulligan.h"
#include "screens/progression/UIScrollItemBattleLog.h"
#include "screens/progression/UIWindowBattleLog.h"
#include "screens/progression/UIWindowChangeNicknamePopup.h"
#include "screens/progression/UIWindowPot.h"
#include "screens/progression/UIWindowProfile.h"
#include "shell/UserManager.h"
#include "tests/battle/ComputerSidesFactory.h"
#include "tests/screens/LobbyWalkFixture.h"
#include "tests/screens/ShownListRow.h"
#include "ui/UIWindowDialogCommon.h"

namespace {

// The signed-in player's key. The log entry built in AddToTheBattleLog repeats it as a literal, so
// the two must change together.
constexpr std::int64_t kOwnKey = 100001;
constexpr std::int64_t kOlderBuildLog = 7001;
// Must equal the mLogSN written in AddToTheBattleLog, or RowOf will not find the recorded battle.
constexpr std::int64_t kRecordedLog = 8001;
constexpr float kBattleTimeScale = 4;
// 54000 frames, a bound that turns a battle without an end into a failed wait instead of a hanging
// test.
constexpr int kBattleFrameLimit = 60 * 900;

// A recording as the match service answers a replay of it.
struct MatchRecording {
    std::int32_t randomIndex = 0;
    std::int64_t firstAttackUserKey = 0;
    std::vector<GameUserInfo> userlist;
    std::vector<GamePlayActionData> actionData;
};

// The side that fell, as the battle stands: lose when the local side has no hit points left.
std::optional<GameResultType> FallenSide(const BattleStageManager& driver) {
    const Duelframe::Player* local = driver.GetPlayerByTeam(true);
    const Duelframe::Player* other = driver.GetPlayerByTeam(false);
    // The local side is looked at first, so a battle in which both sides are down counts as lost.
    // A side without a player is passed over, and with nobody down the result is empty.
    if (local && local->statManager->GetHp() <= 0)
        return GameResultType::LOSE;
    if (other && other->statManager->GetHp() <= 0)
        return GameResultType::WIN;
    return std::nullopt;
}

}  // namespace

// A specialization has to be declared in a namespace that encloses the template, so the unnamed
// namespace is closed before it and opened again after it. Pack uses this table in
// AddToTheBattleLog; a member added to MatchRecording is not packed until it is listed here too.
template <>
struct engine::codec::Fields<MatchRecording> {
    using R = MatchRecording;
    static constexpr auto kFields = std::make_tuple(
        Field("randomIndex", &R::randomIndex), Field("firstAttackUserKey", &R::firstAttackUserKey),
        Field("userlist", &R::userlist), Field("actionData", &R::actionData));
};

namespace {

// Drives the profile, the battle log and a full practice battle through the lobby's own buttons.
// The recording made by one helper is packed into the server's log by another, so that the replay
// under test comes from a battle this client has just played.
class ProfileWalkTest : public engine::testing::LobbyWalkFixture {
protected:
    void SetUp() override {
        LobbyWalkFixture::SetUp();
        // The client's own scenes: a UI camera routing the pointer, and the battle screen, here with the
        // computer on both sides of a practice battle (a replay moves both sides by its recording).
        client::RegisterClientScenes();
        engine::SceneManager::RegisterScene("StageScene", [] {
            // The driver is looked up when the scene is built, not when it is registered, so the
            // battle and its later replay each use the instance that exists at that time.
            BattleStageManager& driver = *BattleStageManager::Instance();
            BattleScreen::Build(driver, std::make_unique<ComputerSidesFactory>(driver));
        });
    }
    void TearDown() override {
        // The time scale is global, and a failed assertion during a battle leaves it at 4, so it
        // is put back here for the tests that follow.
        engine::Time::SetTimeScale(1);
        LobbyWalkFixture::TearDown();
    }

    // Needs the lobby to be reachable, and returns null when either the lobby or the profile does
    // not appear. The callers assert on the result.
    UIWindowProfile* OpenProfileFromTheLobby(GameSceneManager& root) {
        UIWindowLobby* lobby = WaitForLobby(root);
        if (!lobby)
            return nullptr;
        ClickOn(lobby->GetGameObject(), "Menu/Profile");
        return WaitForWindow<UIWindowProfile>();
    }

    // A practice battle from the lobby, recorded by the battle's recorder from its first action to its end,
    // and home to the lobby again; the recording, with the side that fell.
    void RecordAPracticeBattle(GameSceneManager& root, MatchRecording& recording, GameResultType& fallen) {
        // Results go out through the parameters because gtest's fatal assertions need a function
        // returning void. A failure ends this helper but not its caller, which has to ask
        // HasFatalFailure before using the recording.
        UIWindowLobby* lobby = WaitForLobby(root);
        ASSERT_NE(lobby, nullptr);
        ClickOn(lobby->GetGameObject(), "Menu/Battle");
        auto* ready = WaitForWindow<UIWindowReady>();
        ASSERT_NE(ready, nullptr);
        ClickOn(ready->GetGameObject(), "SelectMode");
        // Frames pass between the presses so that the panel opened by one of them can take the
        // next.
        StepFrames(20);
        ClickOn(ready->GetGameObject(), "SelectModePanel/PVEMode");
        StepFrames(30);
        ClickOn(ready->GetGameObject(), "Start");
        auto* mulligan = WaitForWindow<UIWindowStageMulligan>();
        ASSERT_NE(mulligan, nullptr) << ::testing::PrintToString(ScenesEntered());
        BattleStageManager& driver = *BattleStageManager::Instance();
        // Recording is switched on while the card exchange still waits for its confirm. Switched
        // on any later, it could miss the first actions, and the replay would then start from a
        // different battle.
        driver.SetBattleRecording(true);
        ClickOn(mulligan->GetGameObject(), "MulliganBtnPanel/Confirm");
        engine::Time::SetTimeScale(kBattleTimeScale);
        ASSERT_TRUE(StepFramesUntil([&] { return driver.GetGameOver(); }, kBattleFrameLimit));
        // Read right after the end, while the stage still holds both players and their hit points.
        const std::optional<GameResultType> fell = FallenSide(driver);
        ASSERT_TRUE(fell) << "the practice battle ended with both sides standing";
        fallen = *fell;
        const Duelframe::ReplayGameData* record = driver.GetBattleRecord();
        ASSERT_NE(record, nullptr);
        // Copies the record out of the driver before the battle is left. The values are assigned
        // by position, so their order must follow the members of MatchRecording.
        recording = {record->randomIndex, record->firstAttackUserKey, record->userlist, record->actionData};
        engine::Time::SetTimeScale(1);

        auto* result = WaitForWindow<UIWindowGameResult>();
        ASSERT_NE(result, nullptr);
        ClickOn(result->GetGameObject(), "Home");
        ASSERT_TRUE(StepUntil(
            [&] {
                // The window is looked up again because the earlier pointer belongs to the visit
                // before the battle. The wait ends when it is on top in the lobby and the scene
                // change is over.
                ready = UIManager::Instance().FindUIWindow<UIWindowReady>(true);
                return ready && root.GetCurSceneType() == GameSceneType::LobbyScene &&
                       !root.IsChangingScene() && TopWindow() == ready;
            },
            kWalkDeadline));
        StepSeconds(1);
        ClickOn(ready->GetGameObject(), "Close");
        // Leaves with the lobby on top, which is where OpenProfileFromTheLobby starts.
        ASSERT_TRUE(
            StepUntil([] { return TopWindow() == UIManager::Instance().FindUIWindow<UIWindowLobby>(true); },
                      kWalkDeadline));
    }

    // Lists the recording in the player's battle log, against the computer's side of it.
    bool AddToTheBattleLog(const MatchRecording& recording, GameResultType fallen) {
        // The winner is named by user key, and the computer's side of the entry has key 0. A win
        // gives 100001, a defeat 0.
        const std::string winner = fallen == GameResultType::WIN ? std::to_string(kOwnKey) : "0";
        // The packed form is binary, so it is put into Base64 to fit inside a JSON string.
        const std::string packed = engine::codec::Base64::Encode(engine::codec::Pack(recording));
        // The entry is assembled as text around two inserted values: the winner goes in without
        // quotes as a number, the recording with quotes as a string. The fixed keys repeat
        // kRecordedLog and kOwnKey.
        return mServer->Control(
            R"({"add":"battleLog","log":{"mLogSN":8001,"mWinUserKey":)" + winner +
            R"(,"mArenaBattleLogUserDataList":[)"
            R"({"mUserKey":100001,"mName":"Tester01","mTierPoint":110,"mGetTierPoint":10,"mPlayCount":12},)"
            R"({"mUserKey":0,"mName":"Computer","mTierPoint":0,"mGetTierPoint":-10,"mPlayCount":0}],)"
            R"("replay":{"recording":")" +
            packed + R"("}}})");
    }

    // Finds a row by its log number, so the tests do not depend on the order of the list. Gives
    // null if no row matches.
    static UIScrollItemBattleLog* RowOf(UIWindowBattleLog& window, std::int64_t logSN) {
        return engine::testing::FindShownListRow<UIScrollItemBattleLog>(
            *window.mRecordListView, static_cast<int>(window.GetBattleLogs().lArenaBattleLog.size()),
            [logSN](const UIScrollItemBattleLog& row) { return row.GetBattleLog().mLogSN == logSN; });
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
    // The click puts the focus on the input field, which then receives the injected text.
    ClickOn(popup->mInput->GetGameObject());
    engine::Input::InjectText("Renamed01");
    StepFrames(2);
    EXPECT_EQ(popup->mInput->GetValue(), "Renamed01");
    ClickOn(*popup->mChangeOnBtn);
    // The change button does not send the name yet. It asks first, and the dialog's first button
    // confirms.
    auto* dialog = WaitForWindow<UIWindowDialogCommon>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetDescription(), "Change your nickname to Renamed01?");
    ClickOn(dialog->GetGameObject(), "Buttons/Button0");
    // The new name has to travel to the server and back, so the test waits for the profile's text
    // instead of a fixed number of frames.
    ASSERT_TRUE(StepUntil([&] { return profile->nickNameText->GetText() == "Renamed01"; }, kWalkDeadline));
    EXPECT_EQ(UserManager::Instance().GetUserName(), "Renamed01");
    EXPECT_FALSE(profile->mEditNickNameBtn->IsActiveSelf()) << "the one free change is used";

    ClickOn(profile->GetGameObject(), "TierInfo");
    auto* pot = WaitForWindow<UIWindowPot>();
    ASSERT_NE(pot, nullptr);
    // The tier button opens a window with several tabs, so the selected tab is checked and not
    // just the window.
    EXPECT_EQ(pot->GetSelectTab(), PotTabType::RankTable);
}

TEST_F(ProfileWalkTest, ALoggedDeckShowsAndARecordedBattleReplaysItsActionsBackToProfileAndLog) {
    GameSceneManager* root = StartClientScenes("tester01", "tester01-pass");
    ASSERT_NE(root, nullptr);
    MatchRecording recording;
    GameResultType fallen = GameResultType::WIN;
    RecordAPracticeBattle(*root, recording, fallen);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(recording.actionData.empty());
    // The entry is added before the log window is opened, so the list holds both the older match
    // and this one.
    ASSERT_TRUE(AddToTheBattleLog(recording, fallen));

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
    // The second side's button is pressed, so the deck shown is the opponent's from the logged
    // match.
    ClickOn(*older->lPlayerUI[1].btnObject);
    auto* deck = WaitForWindow<UIWindowDeckInfoPopup>();
    ASSERT_NE(deck, nullptr);
    EXPECT_EQ(deck->GetCardList().size(), 2u);
    // The deck popup is closed before the walk goes on, since the next press is aimed at a row of
    // the log beneath it.
    ClickOn(deck->GetGameObject(), "Close");
    StepFrames(3);

    UIScrollItemBattleLog* recorded = RowOf(*log, kRecordedLog);
    ASSERT_NE(recorded, nullptr);
    ASSERT_TRUE(recorded->replayPanel->IsActiveSelf());
    // The battle may end either way, so the expected background follows the side that fell instead
    // of a fixed result.
    EXPECT_EQ(recorded->winBG->IsActiveSelf(), fallen == GameResultType::WIN);
    ClickOn(*recorded->replayPanel, "ReplayButton");
    // The scene type alone is not enough: the change must be over and the scene loaded before the
    // replay's state is read.
    ASSERT_TRUE(StepUntil(
        [&] {
            return root->GetCurSceneType() == GameSceneType::StageScene && !root->IsChangingScene() &&
                   !root->GetCurScene()->IsLoading();
        },
        kWalkDeadline))
        << ::testing::PrintToString(ScenesEntered());
    EXPECT_TRUE(UserManager::Instance().IsReplayGame());
    // The index and the number of actions show that the recording came back from Base64 and
    // MessagePack as it went in.
    EXPECT_EQ(UserManager::Instance().mReplayGameData.randomIndex, recording.randomIndex);
    EXPECT_EQ(UserManager::Instance().mReplayGameData.actionData.size(), recording.actionData.size());
    // The recording plays action by action to the side that fell in the battle, shows the recorded result,
    // and its confirmation leaves the battle.
    engine::Time::SetTimeScale(kBattleTimeScale);
    UIWindowGameResult* result = nullptr;
    ASSERT_TRUE(StepFramesUntil(
        [&] { return (result = UIManager::Instance().FindUIWindow<UIWindowGameResult>(true)) != nullptr; },
        kBattleFrameLimit))
        << ::testing::PrintToString(ScenesEntered());
    // Taken from the replayed players' hit points and not from the result window, which shows the
    // recorded outcome. A replay that drifted from the battle would be noticed here.
    EXPECT_EQ(FallenSide(*BattleStageManager::Instance()), fallen)
        << "the replay ends where the battle ended";
    engine::Time::SetTimeScale(1);
    StepFrames(3);
    ClickOn(result->GetGameObject(), "Home");
    ASSERT_TRUE(StepUntilLobby(*root)) << ::testing::PrintToString(ScenesEntered());
    // No button is pressed for this: leaving the replay must bring the battle log back by itself.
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
