/*
 * Feeds mouse positions and button states into the battle screen frame by frame and checks how the
 * hand, board surfaces, mana bar, arrow and range marks answer. A typical test enters the local
 * turn, puts a card in the hand, lets time run so its view settles, drags the view up and then
 * releases over a surface. Results are read in two places: the surfaces and views show the
 * immediate reaction, and the driver's pending action or the board shows what the release asked
 * for. Plays and attacks take game time, so their outcome is read after stepping some seconds.
 */
#include "battle_view/BattleTouchInput.h"

#include <gtest/gtest.h>

#include "battle/BattleTables.h"
#include "battle/Player.h"
#include "battle_view/BattleHud.h"
#include "battle_view/BattleSideView.h"
#include "battle_view/HandCardView.h"
#include "battle_view/HandZoneView.h"
#include "battle_view/TargetArrow.h"
#include "battle_view/TouchPointHints.h"
#include "battle_view/TouchSurfaceView.h"
#include "engine/core/Transform.h"
#include "shell/TutorialManager.h"
#include "tests/battle/TestTurnObjects.h"
#include "tests/battle_view/BattleViewFixture.h"

using namespace play_test;

namespace {

// Adds lookups from battle objects (a runtime card, a board slot) to the views that draw them, so
// a test can name a target by rule and touch it by position.
class BattleTouchInputTest : public battle_view_test::BattleViewFixture {
protected:
    // The card must already have a view in the local hand, so tests step time between AddToHand
    // and this call.
    HandCardView& ViewOf(const RuntimeCardPtr& card) {
        HandCardView* view = screen->HandView(true)->Find(*card);
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // Slots are matched by address, not by number, so own slot 2 and enemy slot 2 cannot be
    // confused. The result is null when no surface covers the slot, which tests assert against
    // before pressing there.
    TouchSurfaceView* SurfaceOf(const BoardSlot& slot) {
        for (const auto& surface : screen->GetTouchInput().GetSurfaces()) {
            if (surface && &surface->GetSlot() == &slot) {
                return surface.Get();
            }
        }
        return nullptr;
    }
};

TEST_F(BattleTouchInputTest, ACardIsLiftedOnlyWhenDraggedUpMoreThanFifteenPixels) {
    EnterLocalTurnOnScreen();
    // The two values sit on either side of the threshold: 15 must leave the card down and 16 must
    // lift it, so the limit itself does not count as a lift.
    for (const float pixels : {15.0f, 16.0f}) {
        const RuntimeCardPtr card = AddToHand(Local(), kScout);
        StepSeconds(1);
        HandCardView& view = ViewOf(card);
        DragUp(view, pixels);
        EXPECT_EQ(Local().selectedCard == card, pixels > 15) << pixels;
        EXPECT_EQ(view.IsLifted(), pixels > 15) << pixels;
        Release();  // over no surface: the card goes back
        EXPECT_EQ(Local().selectedCard, nullptr);
        EXPECT_FALSE(view.IsLifted());
    }
}

TEST_F(BattleTouchInputTest, PreviewLightsTheCostAndAnUnaffordableCardStaysDown) {
    EnterLocalTurnOnScreen();
    const RuntimeCardPtr card = AddToHand(Local(), kShieldBearer);  // costs 2
    StepSeconds(1);
    HandCardView& view = ViewOf(card);
    // One mana against a cost of 2, so even a 40 pixel drag, well past the lift threshold, must
    // not select the card.
    Local().ManaStat->SetBaseValue(1);
    DragUp(view, 40);
    EXPECT_EQ(Local().selectedCard, nullptr);
    EXPECT_FALSE(view.IsLifted());
    Release();

    Local().ManaStat->SetBaseValue(5);
    StepFrames(1);
    // Pressing and moving at the same point keeps the card previewed without lifting it.
    Press(view.GetTransform().GetPosition());
    MoveTo(view.GetTransform().GetPosition());
    const ManaCrystalBar& mana = screen->SideView(true)->GetManaBar();
    // Crystals are indexed from zero. With 5 mana and a cost of 2, the last two of indexes 0 to 4
    // light up, which are 4 and 3, while 2 stays dark.
    EXPECT_TRUE(mana.IsCostHighlighted(4));
    EXPECT_TRUE(mana.IsCostHighlighted(3));
    EXPECT_FALSE(mana.IsCostHighlighted(2));
    Release();
    EXPECT_FALSE(mana.IsCostHighlighted(4));
}

TEST_F(BattleTouchInputTest, ReleaseOnALitSlotPlaysTheCardThere) {
    EnterLocalTurnOnScreen();
    const RuntimeCardPtr card = AddToHand(Local(), kScout);
    StepSeconds(1);
    DragUp(ViewOf(card), 30);
    BoardSlot& slot = Slot(InGameTouchPointAreaType::Unit_Slot, true, 3);
    TouchSurfaceView* surface = SurfaceOf(slot);
    ASSERT_NE(surface, nullptr);
    // The lift alone lights the legal slots, before the pointer has come near any of them.
    EXPECT_EQ(surface->GetMode(), TouchSurfaceView::Mode::Drop);
    MoveTo(surface->GetPosition());
    EXPECT_TRUE(surface->IsHovered());
    Release();

    // The release fills the pending action within its own frame, but the unit reaches the board
    // later, hence the two seconds before the board is read.
    EXPECT_EQ(driver->GetSendGamePlayActionData().mTouchPointUnitSlot, 3);
    EXPECT_EQ(surface->GetMode(), TouchSurfaceView::Mode::Hidden);
    StepSeconds(2);
    ASSERT_EQ(Local().playerBoardCards.size(), 1u);
    EXPECT_EQ(slot.currentOnUnitBaseObject.Get(), Local().playerBoardCards[0].Get());
}

TEST_F(BattleTouchInputTest, ReleaseOverOverlappingSurfacesClicksTheLeftmost) {
    EnterLocalTurnOnScreen();
    const RuntimeCardPtr card = AddToHand(Local(), kScout);
    StepSeconds(1);
    DragUp(ViewOf(card), 30);
    // The own board zone (centred at x 0) lies over the own unit slots; it is lit here beside them.
    TouchSurfaceView* zone = SurfaceOf(Slot(InGameTouchPointAreaType::Board_Zone, true));
    TouchSurfaceView* slot4 = SurfaceOf(Slot(InGameTouchPointAreaType::Unit_Slot, true, 4));
    ASSERT_TRUE(zone && slot4);
    // Forced on by hand, because the overlap matters only when both surfaces can take the release.
    zone->SetMode(TouchSurfaceView::Mode::Drop);
    // Guards the premise of the test: if the layout moved the zone to the right of slot 4, the
    // checks below would prove nothing.
    ASSERT_LT(zone->GetPosition().x, slot4->GetPosition().x);

    // Over slot 4 the zone is the leftmost: a unit card on a board zone is refused and goes back.
    MoveTo(slot4->GetPosition());
    EXPECT_TRUE(zone->IsHovered());
    Release();
    // The type None shows that the release went to the zone; had slot 4 taken it, an action would
    // be pending.
    EXPECT_EQ(driver->GetSendGamePlayActionData().mActionType, GamePlayActionType::None);
    EXPECT_FALSE(ViewOf(card).IsLifted());

    // Over slot 1 the slot is the leftmost.
    DragUp(ViewOf(card), 30);
    // Set again because this is a new drag and the release before it ended the earlier one.
    zone->SetMode(TouchSurfaceView::Mode::Drop);
    TouchSurfaceView* slot1 = SurfaceOf(Slot(InGameTouchPointAreaType::Unit_Slot, true, 1));
    MoveTo(slot1->GetPosition());
    Release();
    // Same zone, same card, but slot 1 lies further left than the zone's centre at x 0, so the
    // slot wins and the card is played.
    EXPECT_EQ(driver->GetSendGamePlayActionData().mTouchPointAreaType, InGameTouchPointAreaType::Unit_Slot);
    EXPECT_EQ(driver->GetSendGamePlayActionData().mTouchPointUnitSlot, 1);
}

TEST_F(BattleTouchInputTest, AMagicCardIsAimedWithTheArrowAtAnEnemyUnit) {
    EnterLocalTurnOnScreen();
    BoardUnit& enemy = PlaceUnit(Computer(), kShieldBearer, 2);
    const RuntimeCardPtr bolt = AddToHand(Local(), kFireBolt);
    StepSeconds(1);
    DragUp(ViewOf(bolt), 30);
    TouchSurfaceView* target = SurfaceOf(Slot(InGameTouchPointAreaType::Unit_Slot, false, 2));
    ASSERT_NE(target, nullptr);
    // An aimed card marks enemy surfaces as Target, where a unit card marks own slots as Drop.
    EXPECT_EQ(target->GetMode(), TouchSurfaceView::Mode::Target);
    MoveTo(target->GetPosition());
    const TargetArrow* arrow = screen->GetTouchInput().GetScene().arrow.Get();
    ASSERT_TRUE(arrow && arrow->IsShown());
    // The arrow's tip follows the pointer, which passed through screen coordinates and back, so
    // the comparison allows a small difference.
    EXPECT_NEAR(arrow->GetEnd().x, target->GetPosition().x, 2);
    Release();
    // The release starts the play; the bolt has to be launched and land before the damage shows.
    StepSeconds(3);
    EXPECT_LT(enemy.runtimeCard->GetStatManager().GetHp(), 4);
}

TEST_F(BattleTouchInputTest, TheEndTurnButtonEndsOnlyTheLocalTurn) {
    EnterLocalTurnOnScreen();
    ASSERT_TRUE(screen->GetHud().IsEndTurnButtonEnabled());
    const int startsBefore = driver->GetCurrentRound();
    Press(BattleHud::kEndTurnButton);
    Release();
    StepSeconds(5);
    // Greater-than rather than plus one, because the computer may also pass its turn within the
    // five seconds.
    EXPECT_GT(driver->GetCurrentRound(), startsBefore);
}

TEST_F(BattleTouchInputTest, ATutorialStepsPassLockHoldsTheEndTurnButton) {
    EnterLocalTurnOnScreen();
    const int roundBefore = driver->GetCurrentRound();
    // The same press is made twice, first locked and then unlocked, so the second half proves that
    // the lock was what held the button.
    TutorialManager::Instance().SetPassBtnLock(true);
    Press(BattleHud::kEndTurnButton);
    Release();
    StepSeconds(5);
    EXPECT_EQ(driver->GetCurrentRound(), roundBefore);
    // The manager is reached through a shared instance, so the lock has to be lifted here or it
    // could carry over into other tests.
    TutorialManager::Instance().SetPassBtnLock(false);
    Press(BattleHud::kEndTurnButton);
    Release();
    StepSeconds(5);
    EXPECT_GT(driver->GetCurrentRound(), roundBefore);
}

// Holding a unit card over own slot 1: no slot left of the opposite slot 1, an empty one across, an enemy
// unit to the right.
TEST_F(BattleTouchInputTest, HoveringAnOwnSlotPointsAtTheSlotsItFaces) {
    EnterLocalTurnOnScreen();
    PlaceUnit(Computer(), kShieldBearer, 2);
    const RuntimeCardPtr card = AddToHand(Local(), kScout);
    StepSeconds(1);
    DragUp(ViewOf(card), 40);
    TouchSurfaceView* own = SurfaceOf(Slot(InGameTouchPointAreaType::Unit_Slot, true, 1));
    ASSERT_NE(own, nullptr);
    MoveTo(own->GetPosition());
    ASSERT_TRUE(own->IsHovered());
    using Pair = TouchPointHints::ArrowPair;
    // The pairs run left, across, right. Own slot 1 faces slots 0, 1 and 2: slot 0 does not exist,
    // so its pair is blank; slot 1 is empty and sets the first flag; slot 2 holds the enemy and
    // sets the second.
    EXPECT_EQ(own->GetHoverArrows(), (std::array<Pair, 3>{Pair{}, Pair{true, false}, Pair{false, true}}));
    Release();
}

// A unit on slot 3 with attack range 1 marks the enemy slots 2 to 4, red where a unit stands; the marks take
// no touch and go when the unit's turn ends.
TEST_F(BattleTouchInputTest, AnAttackersRangeMarksTheEnemySlotsItReaches) {
    EnterLocalTurnOnScreen();
    BoardUnit& attacker = PlaceUnit(Local(), kScout, 3);
    PlaceUnit(Computer(), kShieldBearer, 4);
    screen->ShowAttackRangePanel(attacker, true);
    const std::int32_t slotMax = BattleTables::GetSystemConf().slotMax;
    for (std::int32_t slot = 1; slot <= slotMax; ++slot) {
        const TouchSurfaceView* enemy = SurfaceOf(Slot(InGameTouchPointAreaType::Unit_Slot, false, slot));
        // Slot 3 with range 1 reaches from 3 - 1 = 2 to 3 + 1 = 4.
        const bool inRange = slot >= 2 && slot <= 4;
        EXPECT_EQ(enemy->GetMode() == TouchSurfaceView::Mode::Range, inRange) << slot;
        EXPECT_EQ(enemy->IsRangeMarkRed(), slot == 4) << slot;
        // Asked at the surface's own centre, the point most certain to be inside, so a false
        // answer means the surface refuses touch altogether.
        EXPECT_FALSE(enemy->Contains(enemy->GetPosition())) << slot;
        EXPECT_EQ(SurfaceOf(Slot(InGameTouchPointAreaType::Unit_Slot, true, slot))->GetMode(),
                  TouchSurfaceView::Mode::Hidden);
    }
    screen->ShowAttackRangePanel(attacker, false);
    for (std::int32_t slot = 1; slot <= slotMax; ++slot) {
        EXPECT_EQ(SurfaceOf(Slot(InGameTouchPointAreaType::Unit_Slot, false, slot))->GetMode(),
                  TouchSurfaceView::Mode::Hidden);
    }

    // A confused attacker marks nothing.
    battle_test::AddPlainStat(*attacker.statManager, StatType::Confuse, 1);
    // Asks the rule directly instead of showing the panel, so the empty result comes from the
    // confusion and not from hidden marks.
    EXPECT_TRUE(TouchPointHints::AttackRangeSlots(driver->GetTouchPointManager(), attacker).empty());
}

// The unit's own turn shows its marks while it attacks and clears them when the turn is over.
TEST_F(BattleTouchInputTest, AUnitsAttackShowsItsRangeMarks) {
    EnterLocalTurnOnScreen();
    PlaceUnit(Local(), kScout, 3);
    PlaceUnit(Computer(), kShieldBearer, 3);
    const TouchSurfaceView* across = SurfaceOf(Slot(InGameTouchPointAreaType::Unit_Slot, false, 3));
    // Ending the player's turn is what lets the placed units act.
    driver->SendTurnEnd(&Local());
    bool marked = false;
    // Steps one frame at a time so a short-lived mark is not missed, and gives up after 1200
    // frames, or 20 seconds.
    for (int frame = 0; frame < 60 * 20 && !marked; ++frame) {
        StepFrames(1);
        marked = across->GetMode() == TouchSurfaceView::Mode::Range;
    }
    EXPECT_TRUE(marked);
    StepSeconds(10);
    EXPECT_EQ(across->GetMode(), TouchSurfaceView::Mode::Hidden);
}

}  // namespace
