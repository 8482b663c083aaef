#include <SDL.h>

#include <gtest/gtest.h>

#include <memory>

#include "battle/BattleStageManager.h"
#include "battle/LegalPlays.h"
#include "battle/Player.h"
#include "battle_view/BattleHud.h"
#include "battle_view/BattleScreen.h"
#include "battle_view/BattleTouchInput.h"
#include "battle_view/ComputerOpponentSideFactory.h"
#include "battle_view/HandCardView.h"
#include "battle_view/HandZoneView.h"
#include "battle_view/TouchSurfaceView.h"
#include "engine/core/Camera.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "tables/GameTableManager.h"
#include "tests/battle/driver/DriverTestFixture.h"
#include "tests/support/SampleTables.h"
#include "tests/support/WindowFixture.h"

namespace {

constexpr float kTimeScale = 4;
constexpr int kFrameLimit = 60 * 900;
constexpr float kDragPixels = 20;

// A battle against the computer in the real window (the client's portrait shape), played by a scripted player
// through SDL mouse events at the projected points of the cards, the lit surfaces and the end-turn button.
class BattleWindowTest : public engine::testing::WindowFixture {
protected:
    BattleWindowTest() { windowOptions = {"battle window test", 540, 960}; }

    void SetUp() override {
        WindowFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        engine::testing::LoadSampleBundleTables();
        driver = BattleStageManager::Instance();
        userState->userKey = driver_test::kUserKey;
        userState->lastSelectDeck = driver_test::OwnedDeck(
            {2001, 2002, 2003, 2004, 2005, 3001, 3002, 3004, 2001, 2002, 2003, 2004, 2005, 3001, 3002, 3004});
        userState->mCurrentPlayStageIndex = driver_test::kSamplePveStage;
        userState->mCurrentPlayStageMode = StageModeType::PVE;
        driver->SetUserState(userState);
        driver->SetServer(server);
        driver->SetStageBattleStart({3, true});
        screen = &BattleScreen::Build(*driver, std::make_unique<ComputerOpponentSideFactory>(*driver));
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        GameTableManager::DestroyInstanceForTests();
        WindowFixture::TearDown();
    }

    // The window point of a board point: SDL counts from the top-left.
    SDL_Point WindowPoint(engine::Vector3 world) const {
        const engine::Vector3 point = screen->GetCamera().WorldToScreenPoint(world);
        return {static_cast<int>(point.x), windowOptions.height - static_cast<int>(point.y)};
    }
    void PushButton(Uint32 type, SDL_Point at) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = at.x;
        event.button.y = at.y;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        GetEngine().RunFrames(1);
    }
    void PushMotion(SDL_Point at) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.state = SDL_BUTTON_LMASK;
        event.motion.x = at.x;
        event.motion.y = at.y;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        GetEngine().RunFrames(1);
    }

    TouchSurfaceView* SurfaceOf(const BoardSlot* slot) const {
        for (const auto& surface : screen->GetTouchInput().GetSurfaces()) {
            if (surface && &surface->GetSlot() == slot) {
                return surface.Get();
            }
        }
        return nullptr;
    }

    // Drags the first legal card up and releases it on its first lit surface; false when none is left.
    bool PlayACard() {
        Duelframe::Player& local = *driver->GetPlayerByTeam(true);
        for (const LegalPlay& play : LegalPlays(*driver).Of(local)) {
            HandCardView* card = screen->HandView(true)->Find(*play.card);
            TouchSurfaceView* surface =
                play.touchPoints.empty() ? nullptr : SurfaceOf(play.touchPoints.front());
            if (!card || !surface) {
                continue;
            }
            const SDL_Point start = WindowPoint(card->GetTransform().GetPosition());
            PushButton(SDL_MOUSEBUTTONDOWN, start);
            PushMotion(start);
            PushMotion({start.x, start.y - static_cast<int>(kDragPixels)});
            const SDL_Point drop = WindowPoint(surface->GetPosition());
            PushMotion(drop);
            PushButton(SDL_MOUSEBUTTONUP, drop);
            ++cardsPlayed;
            return true;
        }
        return false;
    }

    bool LocalMayMove() const {
        Duelframe::Player* local = driver->GetPlayerByTeam(true);
        return local && local->isActivePlayer && driver->CheckValidGamePlayStatus() &&
               driver->GetUnitBaseManager()->CheckIsCurrentMyPlayerTurn();
    }

    std::shared_ptr<BattleUserState> userState = std::make_shared<BattleUserState>();
    std::shared_ptr<driver_test::RecordingServer> server = std::make_shared<driver_test::RecordingServer>();
    BattleStageManager* driver = nullptr;
    BattleScreen* screen = nullptr;
    int cardsPlayed = 0;
};

TEST_F(BattleWindowTest, AScriptedPlayerPlaysABattleToItsResultByMouse) {
    driver->OnEnterScene();
    engine::Time::SetTimeScale(kTimeScale);
    int turnsEnded = 0;
    bool shot = false;
    for (int frame = 0; frame < kFrameLimit && !driver->GetGameOver(); frame += 10) {
        GetEngine().RunFrames(10);
        if (!LocalMayMove()) {
            continue;
        }
        if (!PlayACard() && screen->GetHud().IsEndTurnButtonEnabled()) {
            const SDL_Point button = WindowPoint(BattleHud::kEndTurnButton);
            PushButton(SDL_MOUSEBUTTONDOWN, button);
            PushButton(SDL_MOUSEBUTTONUP, button);
            ++turnsEnded;
        }
        if (!shot && cardsPlayed >= 3) {
            shot = ReadBack("battle-window-midgame") != nullptr;
        }
    }
    ASSERT_TRUE(driver->GetGameOver());
    EXPECT_EQ(server->results.size(), 1u);
    EXPECT_GT(cardsPlayed, 0);
    EXPECT_GT(turnsEnded, 0);
    EXPECT_TRUE(ReadBack("battle-window-result"));
    EXPECT_EQ(Log().Count(engine::LogType::Error), 0);
    EXPECT_EQ(Log().Count(engine::LogType::Exception), 0);
}

}  // namespace
