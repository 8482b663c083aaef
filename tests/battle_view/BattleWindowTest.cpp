/*
 * Plays whole battles in a real window by pushing SDL mouse and finger events, so the path from
 * the operating system's event to the battle rules is covered. SetUp loads the sample tables,
 * prepares the driver and builds the screen; the test body then enters the scene and loops,
 * running frames until the local side may move. On such a turn it asks the rules for legal plays,
 * finds the matching card view and surface, and drags between their projected points. When nothing
 * can be played it presses the end-turn button. The battle goes on until it is decided, the test's
 * goals are met or the frame limit is reached.
 */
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
#include "battle_view/UICardInfoTooltip.h"
#include "battle_view/UICardInfoTooltipManager.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "tables/GameTableManager.h"
#include "tests/battle/driver/DriverTestFixture.h"
#include "tests/support/SampleTables.h"
#include "tests/support/SdlEvents.h"
#include "tests/support/WindowFixture.h"

namespace {

// Speeds up game time so that a complete battle fits in a reasonable run.
constexpr float kTimeScale = 4;
// 54000 frames, a stop for a battle that never ends. The loops add 10 per pass, which makes at
// most 5400 passes; frames run inside the drag helpers are not counted.
constexpr int kFrameLimit = 60 * 900;
// Must stay above the 15 pixels a card has to be dragged before it lifts.
constexpr float kDragPixels = 20;

// A battle against the computer in the real window (the client's portrait shape), played by a scripted player
// through SDL mouse events at the projected points of the cards, the lit surfaces and the end-turn button.
class BattleWindowTest : public engine::testing::WindowFixture {
protected:
    BattleWindowTest() { windowOptions = {"battle window test", 540, 960}; }

    void SetUp() override {
        WindowFixture::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check the code below would go on without a working window.
        if (HasFatalFailure()) {
            return;
        }
        engine::testing::LoadSampleBundleTables();
        driver = BattleStageManager::Instance();
        userState->userKey = driver_test::kUserKey;
        // Eight card ids listed twice, a deck of sixteen.
        userState->lastSelectDeck = driver_test::OwnedDeck(
            {2001, 2002, 2003, 2004, 2005, 3001, 3002, 3004, 2001, 2002, 2003, 2004, 2005, 3001, 3002, 3004});
        userState->mCurrentPlayStageIndex = driver_test::kSamplePveStage;
        userState->mCurrentPlayStageMode = StageModeType::PVE;
        driver->SetUserState(userState);
        driver->SetServer(server);
        driver->SetStageBattleStart({3, true});
        // The screen is built after the driver has its user state and server, and before the test
        // calls OnEnterScene, so the battle is drawn from its start.
        screen = &BattleScreen::Build(*driver, std::make_unique<ComputerOpponentSideFactory>(*driver));
    }
    void TearDown() override {
        // The time scale is global and would otherwise speed up the tests that follow.
        engine::Time::SetTimeScale(1);
        GameTableManager::DestroyInstanceForTests();
        WindowFixture::TearDown();
    }

    // The window point of a board point: SDL counts from the top-left.
    SDL_Point WindowPoint(engine::Vector3 world) const {
        // The camera counts y from the bottom. In the 960 high window a point at camera y 200
        // becomes 960 - 200 = 760.
        const engine::Vector3 point = screen->GetCamera().WorldToScreenPoint(world);
        return {static_cast<int>(point.x), windowOptions.height - static_cast<int>(point.y)};
    }
    // Running a frame after the event lets the game see it before the next one; a press and
    // release pushed together could fall into one frame.
    void PushButton(Uint32 type, SDL_Point at) {
        engine::testing::PushMouseButton(type, at);
        GetEngine().RunFrames(1);
    }
    void PushMotion(SDL_Point at) {
        engine::testing::PushMouseDrag(at);
        GetEngine().RunFrames(1);
    }

    // A finger event at a window point, as a touch screen reports it (normalised to the window).
    void PushFinger(Uint32 type, SDL_Point at, SDL_Point from) {
        SDL_Event event{};
        event.type = type;
        // The same touch and finger ids on each call make down, motion and up belong to one
        // finger.
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = 0;
        const float width = static_cast<float>(windowOptions.width);
        const float height = static_cast<float>(windowOptions.height);
        // SDL reports touch as a fraction of the window: x 270 of 540 becomes 0.5. The deltas are
        // scaled the same way.
        event.tfinger.x = static_cast<float>(at.x) / width;
        event.tfinger.y = static_cast<float>(at.y) / height;
        event.tfinger.dx = static_cast<float>(at.x - from.x) / width;
        event.tfinger.dy = static_cast<float>(at.y - from.y) / height;
        event.tfinger.pressure = type == SDL_FINGERUP ? 0 : 1;
        engine::testing::PushSdlEvent(event);
        GetEngine().RunFrames(1);
    }
    // Down on the card, up the screen to lift it, over to the drop point and up, all by one finger.
    void FingerDrag(SDL_Point start, SDL_Point drop) {
        PushFinger(SDL_FINGERDOWN, start, start);
        // One more frame at rest, so the card is held before it starts to move.
        GetEngine().RunFrames(1);
        // Window y grows downward, so moving up the screen subtracts.
        const SDL_Point lifted{start.x, start.y - static_cast<int>(kDragPixels)};
        PushFinger(SDL_FINGERMOTION, lifted, start);
        PushFinger(SDL_FINGERMOTION, drop, lifted);
        PushFinger(SDL_FINGERUP, drop, drop);
    }

    // Matches by slot address and returns null when the slot has no surface; callers then skip
    // that play.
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
        // The legal plays are worked out afresh on each call and one card is played per call,
        // because playing a card changes what is legal afterwards.
        Duelframe::Player& local = *driver->GetPlayerByTeam(true);
        for (const LegalPlay& play : LegalPlays(*driver).Of(local)) {
            HandCardView* card = screen->HandView(true)->Find(*play.card);
            TouchSurfaceView* surface =
                play.touchPoints.empty() ? nullptr : SurfaceOf(play.touchPoints.front());
            // A play can be legal while its card or slot has nothing on screen to touch, so the
            // search moves on to the next one.
            if (!card || !surface) {
                continue;
            }
            const SDL_Point start = WindowPoint(card->GetTransform().GetPosition());
            PushButton(SDL_MOUSEBUTTONDOWN, start);
            PushMotion(start);
            PushMotion({start.x, start.y - static_cast<int>(kDragPixels)});
            // The drop point is read after the lift, when the surfaces are lit, and the pointer
            // moves there before the button goes up.
            const SDL_Point drop = WindowPoint(surface->GetPosition());
            PushMotion(drop);
            PushButton(SDL_MOUSEBUTTONUP, drop);
            // Counts completed drags, not cards the game has accepted.
            ++cardsPlayed;
            return true;
        }
        return false;
    }

    // Plays by finger the first legal card whose release point is on the wanted side of the board; false when
    // there is none.
    bool FingerPlay(bool ontoOwnSide) {
        Duelframe::Player& local = *driver->GetPlayerByTeam(true);
        for (const LegalPlay& play : LegalPlays(*driver).Of(local)) {
            HandCardView* card = screen->HandView(true)->Find(*play.card);
            const BoardSlot* slot = play.touchPoints.empty() ? nullptr : play.touchPoints.front();
            // Looks at the first touch point alone. With ontoOwnSide true, a card whose first
            // point is an enemy slot is passed over, even if a later point is on the own side.
            TouchSurfaceView* surface = slot && slot->bIsMyTeam == ontoOwnSide ? SurfaceOf(slot) : nullptr;
            if (card && surface) {
                FingerDrag(WindowPoint(card->GetTransform().GetPosition()),
                           WindowPoint(surface->GetPosition()));
                // Remembered so the caller can check that the driver's action names this very
                // card.
                lastFingerPlayed = play.card;
                return true;
            }
        }
        return false;
    }
    // The tooltip object may exist while hidden, so being active in the hierarchy is what counts
    // as shown.
    bool ChipTooltipShown() const {
        const UICardInfoTooltip* chip = screen->GetTouchInput().GetScene().tooltips->chipInfo.Get();
        return chip && chip->GetGameObject().IsActiveInHierarchy();
    }

    // All conditions are needed: the local player exists and is active, the driver accepts
    // actions, and the unit manager agrees that the turn is the local one. Input sent before that
    // would be wasted on a battle still animating.
    bool LocalMayMove() const {
        Duelframe::Player* local = driver->GetPlayerByTeam(true);
        return local && local->isActivePlayer && driver->CheckValidGamePlayStatus() &&
               driver->GetUnitBaseManager()->CheckIsCurrentMyPlayerTurn();
    }

    std::shared_ptr<BattleUserState> userState = std::make_shared<BattleUserState>();
    // Kept by the test as well as given to the driver, so the results it recorded can be read
    // after the battle.
    std::shared_ptr<driver_test::RecordingServer> server = std::make_shared<driver_test::RecordingServer>();
    BattleStageManager* driver = nullptr;
    BattleScreen* screen = nullptr;
    int cardsPlayed = 0;
    RuntimeCardPtr lastFingerPlayed;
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
        // The button is tried only when no card could be played, so the player spends what it can
        // before passing.
        if (!PlayACard() && screen->GetHud().IsEndTurnButtonEnabled()) {
            const SDL_Point button = WindowPoint(BattleHud::kEndTurnButton);
            PushButton(SDL_MOUSEBUTTONDOWN, button);
            PushButton(SDL_MOUSEBUTTONUP, button);
            ++turnsEnded;
        }
        // One picture from the middle of the battle; if the read back gives null, a later pass
        // tries again.
        if (!shot && cardsPlayed >= 3) {
            shot = ReadBack("battle-window-midgame") != nullptr;
        }
    }
    // The loop also stops at the frame limit, so this tells a finished battle from one that ran
    // out of time.
    ASSERT_TRUE(driver->GetGameOver());
    // Exactly one result: reporting none or reporting twice both fail.
    EXPECT_EQ(server->results.size(), 1u);
    EXPECT_GT(cardsPlayed, 0);
    EXPECT_GT(turnsEnded, 0);
    EXPECT_TRUE(ReadBack("battle-window-result"));
    EXPECT_EQ(Log().Count(engine::LogType::Error), 0);
    EXPECT_EQ(Log().Count(engine::LogType::Exception), 0);
}

// On a touch screen: a unit card played onto the board by one finger (down, motion, up at the projected
// points), a resting finger on it opening its tooltip, and a card aimed at the other side; turns end by a
// tap.
TEST_F(BattleWindowTest, AFingerPlaysAimsAndRestsOnAUnitForItsTooltip) {
    driver->OnEnterScene();
    engine::Time::SetTimeScale(kTimeScale);
    Duelframe::Player& local = *driver->GetPlayerByTeam(true);
    bool unitPlayed = false;
    bool tooltipShown = false;
    bool aimed = false;
    // Ends as soon as both goals are met, without playing the battle to its result.
    for (int frame = 0; frame < kFrameLimit && !driver->GetGameOver() && !(unitPlayed && aimed);
         frame += 10) {
        GetEngine().RunFrames(10);
        if (!LocalMayMove()) {
            continue;
        }
        // Read before the play, since growth of the board is the proof that the finger's card
        // arrived. If it has not grown after 60 frames, unitPlayed stays false and a later pass
        // tries another card.
        const std::size_t onBoard = local.playerBoardCards.size();
        if (!unitPlayed && FingerPlay(true)) {
            GetEngine().RunFrames(60);
            if (local.playerBoardCards.size() > onBoard) {
                unitPlayed = ReadBack("battle-window-finger-played") != nullptr;
                const SDL_Point at = WindowPoint(local.playerBoardCards.back()->GetTransform().GetPosition());
                PushFinger(SDL_FINGERDOWN, at, at);
                // The finger stays down without moving, which is what opens the tooltip; it is
                // checked before the finger lifts.
                GetEngine().RunFrames(30);
                tooltipShown = ChipTooltipShown() && ReadBack("battle-window-finger-tooltip") != nullptr;
                PushFinger(SDL_FINGERUP, at, at);
                GetEngine().RunFrames(2);
                EXPECT_FALSE(ChipTooltipShown()) << "lifting the finger closes the tooltip";
            }
        } else if (!aimed && FingerPlay(false)) {
            GetEngine().RunFrames(6);
            // Checked a few frames after the release, by card id, so an action left from an
            // earlier card does not count as this one.
            aimed = driver->GetSendGamePlayActionData().mCardInstantID == lastFingerPlayed->instanceId &&
                    ReadBack("battle-window-finger-aimed") != nullptr;
        } else if (screen->GetHud().IsEndTurnButtonEnabled()) {
            // A tap is down and up at the same point with no motion between them.
            const SDL_Point button = WindowPoint(BattleHud::kEndTurnButton);
            PushFinger(SDL_FINGERDOWN, button, button);
            PushFinger(SDL_FINGERUP, button, button);
        }
    }
    EXPECT_TRUE(unitPlayed) << "a unit card reached the board by finger";
    EXPECT_TRUE(tooltipShown) << "resting on the unit opened its tooltip";
    EXPECT_TRUE(aimed) << "a card was aimed at the other side by finger";
    EXPECT_EQ(Log().Count(engine::LogType::Error), 0);
    EXPECT_EQ(Log().Count(engine::LogType::Exception), 0);
}

}  // namespace
