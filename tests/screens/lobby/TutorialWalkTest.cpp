// The whole client, headless, against the stand-ins, played by the mouse through engine::Input: a new player
// goes from the lobby into the first tutorial battle, follows its steps, wins, goes home and finds the next
// stage offered.
#include <string>

#include <gtest/gtest.h>

#include "app/ClientScenes.h"
#include "battle/AIPlayer.h"
#include "battle/BattleStageManager.h"
#include "battle/LegalPlays.h"
#include "battle/Player.h"
#include "battle/UnitBaseManager.h"
#include "battle_view/BattleHud.h"
#include "battle_view/BattleScreen.h"
#include "battle_view/BattleTouchInput.h"
#include "battle_view/HandCardView.h"
#include "battle_view/HandZoneView.h"
#include "battle_view/TouchSurfaceView.h"
#include "engine/core/Camera.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "screens/lobby/UIWindowGameResult.h"
#include "screens/lobby/UIWindowLobby.h"
#include "screens/lobby/UIWindowReady.h"
#include "screens/lobby/UIWindowStageTutorial.h"
#include "tests/screens/LobbyWalkFixture.h"

namespace {

constexpr float kTimeScale = 4;
constexpr int kBattleFrameLimit = 60 * 900;
constexpr float kDragPixels = 20;

class TutorialWalkTest : public engine::testing::LobbyWalkFixture {
protected:
    void SetUp() override {
        LobbyWalkFixture::SetUp();
        // The client's own scenes: a UI camera routing the pointer, and the battle screen with the battle.
        client::RegisterClientScenes();
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        LobbyWalkFixture::TearDown();
    }

    GameSceneManager* StartNewPlayer() {
        ShellLoginWindowHost::Instance().SetUnattendedSignIn(
            LoginWindowHost::Credentials{"newbie01", "newbie01-pass"});
        engine::SceneManager::LoadSceneAsync(client::kFirstSceneName);
        StepFrames(2);
        return GameSceneManager::FindRoot();
    }

    template <class Window>
    Window* Shown() {
        return UIManager::Instance().FindUIWindow<Window>(true);
    }

    void PressAndRelease(engine::Vector2 at) {
        engine::Input::InjectMousePosition(at);
        StepFrames(1);
        engine::Input::InjectMouseButton(0, true);
        StepFrames(1);
        engine::Input::InjectMouseButton(0, false);
        StepFrames(1);
    }

    // A press and release over the window's part, at the point the UI camera draws it.
    void ClickOn(const UIBaseWindow& window, const char* path) {
        const engine::Transform* part = window.GetGameObject().GetTransform().Find(path);
        ASSERT_NE(part, nullptr) << path;
        const engine::Transform* camera = GameSceneManager::FindRoot()->GetTransform().Find("UICamera");
        ASSERT_NE(camera, nullptr);
        const engine::Vector3 at =
            camera->GetGameObject().GetComponent<engine::Camera>()->WorldToScreenPoint(part->GetPosition());
        PressAndRelease({at.x, at.y});
    }

    engine::Vector2 BoardPoint(engine::Vector3 world) const {
        const engine::Vector3 point = mScreen->GetCamera().WorldToScreenPoint(world);
        return {point.x, point.y};
    }

    TouchSurfaceView* SurfaceOf(const BoardSlot* slot) const {
        for (const auto& surface : mScreen->GetTouchInput().GetSurfaces()) {
            if (surface && &surface->GetSlot() == slot) {
                return surface.Get();
            }
        }
        return nullptr;
    }

    // A point on the opponent's side when the card offers one: magic aimed at the enemy.
    static const BoardSlot* PreferredPoint(const LegalPlay& play) {
        for (const BoardSlot* point : play.touchPoints) {
            if (point && !point->bIsMyTeam) {
                return point;
            }
        }
        return play.touchPoints.empty() ? nullptr : play.touchPoints.front();
    }

    // Drags the card the computer would choose up and drops it on a lit surface; false when none is left.
    bool PlayACard() {
        Duelframe::Player& local = *mDriver->GetPlayerByTeam(true);
        // The computer player's own choice of card, played by the mouse.
        const RuntimeCardPtr chosen = AIPlayer(*mDriver).ChooseCard(local);
        for (const LegalPlay& play : LegalPlays(*mDriver).Of(local)) {
            if (play.card != chosen) {
                continue;
            }
            HandCardView* card = mScreen->HandView(true)->Find(*play.card);
            TouchSurfaceView* surface = SurfaceOf(PreferredPoint(play));
            if (!card || !surface) {
                continue;
            }
            const engine::Vector2 start = BoardPoint(card->GetTransform().GetPosition());
            engine::Input::InjectMousePosition(start);
            engine::Input::InjectMouseButton(0, true);
            StepFrames(1);
            StepFrames(1);
            engine::Input::InjectMousePosition({start.x, start.y + kDragPixels});
            StepFrames(1);
            engine::Input::InjectMousePosition(BoardPoint(surface->GetPosition()));
            StepFrames(1);
            engine::Input::InjectMouseButton(0, false);
            StepFrames(1);
            return true;
        }
        return false;
    }

    void PressEndTurn() { PressAndRelease(BoardPoint(BattleHud::kEndTurnButton)); }

    bool LocalMayMove() const {
        const Duelframe::Player* local = mDriver->GetPlayerByTeam(true);
        return local && local->isActivePlayer && mDriver->CheckValidGamePlayStatus() &&
               mDriver->GetUnitBaseManager()->CheckIsCurrentMyPlayerTurn();
    }

    int ShownStep() {
        const auto* step = Shown<UIWindowStageTutorial>();
        return step ? step->GetTutorialIndex() : 0;
    }

    BattleStageManager* mDriver = nullptr;
    BattleScreen* mScreen = nullptr;
};

TEST_F(TutorialWalkTest, ANewPlayerFollowsTheFirstTutorialBattleHomeAndIsOfferedTheNextStage) {
    GameSceneManager* root = StartNewPlayer();
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(StepUntilLobby(*root)) << "scenes entered: " << ::testing::PrintToString(ScenesEntered());
    UIWindowLobby* lobby = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (lobby = Shown<UIWindowLobby>()) != nullptr; }, kWalkDeadline));
    StepSeconds(2);
    // The day's popups over the lobby go by their close buttons.
    for (int popups = 0; popups < 3 && TopWindow() != lobby; ++popups) {
        ClickOn(*TopWindow(), "Close");
        StepSeconds(0.5);
    }
    ASSERT_EQ(TopWindow(), lobby);
    // A new player's first lobby plays the intro film over everything until it is closed.
    const engine::Transform* intro = lobby->GetTransform().Find("Tutorial/RootPanel");
    ASSERT_NE(intro, nullptr);
    ASSERT_TRUE(intro->GetGameObject().IsActiveSelf()) << "no intro overlay for a new player";
    ClickOn(*lobby, "Menu/Battle");
    EXPECT_EQ(Shown<UIWindowReady>(), nullptr) << "Battle answered through the intro's dim";
    ClickOn(*lobby, "Tutorial/RootPanel/Balloon/Close");
    EXPECT_FALSE(intro->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(TutorialManager::Instance().IsCompleteStep(1));

    ClickOn(*lobby, "Menu/Battle");
    UIWindowReady* ready = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (ready = Shown<UIWindowReady>()) != nullptr; }, kWalkDeadline));
    EXPECT_EQ(UserManager::Instance().mUserData.mLastSelectStageIndex, 1) << "a new player starts at stage 1";
    ClickOn(*ready, "Start");
    ASSERT_TRUE(StepUntil(
        [&] {
            mDriver = BattleStageManager::Instance();
            mScreen = engine::FindObjectOfType<BattleScreen>();
            return root->GetCurSceneType() == GameSceneType::StageScene && mScreen &&
                   mDriver->GetUnitBaseManager();
        },
        kWalkDeadline))
        << "scenes entered: " << ::testing::PrintToString(ScenesEntered());
    EXPECT_EQ(mDriver->GetCurrentPlayStageMode(), StageModeType::Tutorial);

    engine::Time::SetTimeScale(kTimeScale);
    // The first step holds the board and the end-turn button until a card is played.
    ASSERT_TRUE(StepFramesUntil([&] { return ShownStep() == 1; }, kBattleFrameLimit))
        << "step 1 never showed";
    ASSERT_TRUE(StepFramesUntil([&] { return LocalMayMove(); }, kBattleFrameLimit));
    EXPECT_TRUE(Shown<UIWindowStageTutorial>()->IsTouchBlock());
    EXPECT_TRUE(TutorialManager::Instance().mLockPassTurn);
    PressEndTurn();
    StepSeconds(1);
    EXPECT_EQ(ShownStep(), 1) << "the locked end turn ended the turn";
    EXPECT_TRUE(mDriver->GetUnitBaseManager()->CheckIsCurrentMyPlayerTurn());

    // The card used closes the step and frees the end turn.
    ASSERT_TRUE(PlayACard());
    ASSERT_TRUE(StepFramesUntil([&] { return ShownStep() == 0; }, 600)) << "the step stayed after a card";
    EXPECT_FALSE(TutorialManager::Instance().mLockPassTurn);
    ASSERT_TRUE(StepFramesUntil([&] { return LocalMayMove(); }, kBattleFrameLimit));
    PressEndTurn();

    // The next round's step waits for a card too; the card runs on to the timed step, which goes by itself.
    ASSERT_TRUE(StepFramesUntil([&] { return ShownStep() == 2; }, kBattleFrameLimit))
        << "step 2 never showed";
    EXPECT_EQ(mDriver->GetCurrentRound(), 2);
    const engine::GameObject* pointer = Shown<UIWindowStageTutorial>()->GetPointerPanel();
    ASSERT_NE(pointer, nullptr);
    EXPECT_TRUE(pointer->IsActiveSelf()) << "the pointer shows over the battle";
    EXPECT_NE(pointer->GetTransform().GetLocalPosition().x, 0) << "the pointer sits at the card it names";
    ASSERT_TRUE(StepFramesUntil([&] { return LocalMayMove(); }, kBattleFrameLimit));
    EXPECT_TRUE(TutorialManager::Instance().mLockPassTurn);
    ASSERT_TRUE(PlayACard());
    ASSERT_TRUE(StepFramesUntil([&] { return ShownStep() == 3; }, 600)) << "no third step after a card";
    ASSERT_TRUE(StepFramesUntil([&] { return ShownStep() == 0; }, 60 * 10)) << "the timed step stayed";
    for (const int step : {1, 2, 3}) {
        EXPECT_TRUE(TutorialManager::Instance().IsBeCompleteStep(step)) << step;
    }

    // The rest of the battle as any player plays it.
    for (int frame = 0; frame < kBattleFrameLimit && !mDriver->GetGameOver(); frame += 10) {
        StepFrames(10);
        if (LocalMayMove() && !PlayACard() && mScreen->GetHud().IsEndTurnButtonEnabled() &&
            !TutorialManager::Instance().mLockPassTurn) {
            PressEndTurn();
        }
    }
    ASSERT_TRUE(mDriver->GetGameOver());
    engine::Time::SetTimeScale(1);
    UIWindowGameResult* result = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (result = Shown<UIWindowGameResult>()) != nullptr; }, kWalkDeadline));
    EXPECT_EQ(UserManager::Instance().mUserData.clearTutorialStageIndex, 1) << "the win clears stage 1";
    StepSeconds(3);

    ClickOn(*result, "Home");
    ASSERT_TRUE(StepUntil(
        [&] {
            ready = Shown<UIWindowReady>();
            return ready && root->GetCurSceneType() == GameSceneType::LobbyScene && !root->IsChangingScene();
        },
        kWalkDeadline))
        << "scenes entered: " << ::testing::PrintToString(ScenesEntered());
    EXPECT_EQ(UserManager::Instance().mUserData.mLastSelectStageIndex, 101);
    for (const engine::LogEntry& entry : Log().Entries()) {
        EXPECT_NE(entry.type, engine::LogType::Error) << entry.message;
    }
}

}  // namespace
