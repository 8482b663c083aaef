/*
 * Follows a touch on the board from the selected card to the action the driver sends and, for
 * touches that are accepted, on to the effect on the board. Each test opens the local turn, puts a
 * card in the hand, selects it and touches a point. Time is stepped only after the sent action has
 * been read.
 */
#include <gtest/gtest.h>

#include "battle/Player.h"
#include "tests/battle/play/PlayTestFixture.h"

using namespace play_test;

namespace {

class TouchToActionTest : public PlayFixture {};

TEST_F(TouchToActionTest, UnitCardNeedsAnEmptySlot) {
    EnterLocalTurn();
    BoardUnit& standing = PlaceUnit(Local(), kScout, 1);
    const RuntimeCardPtr card = AddToHand(Local(), kScout);
    Local().SelectCard(card);

    // The refused touch must cost nothing: the status stays Play and the card stays in hand. The
    // next touch works without selecting again, so the selection survives too.
    BoardSlot& occupied = Slot(InGameTouchPointAreaType::Unit_Slot, true, 1);
    driver->onClickTouchPoint(occupied, &standing);
    EXPECT_EQ(driver->GetGamePlayStatus(), GamePlayStutas::Play);
    EXPECT_TRUE(Local().GetZone(CardZoneType::Hand)->Contains(card.get()));

    driver->onClickTouchPoint(Slot(InGameTouchPointAreaType::Unit_Slot, true, 4), nullptr);
    const GamePlayActionData& sent = driver->GetSendGamePlayActionData();
    EXPECT_EQ(sent.mActionType, GamePlayActionType::UseCard);
    // The first action is number 1, so the refused touch before it used up no number.
    EXPECT_EQ(sent.mActionNum, 1);
    EXPECT_EQ(sent.mCardInstantID, card->instanceId);
    EXPECT_EQ(sent.mTouchPointUnitSlot, 4);
    EXPECT_EQ(sent.mTouchPointUserKey, driver_test::kUserKey);
    // Sending closes input at once, before the play has resolved.
    EXPECT_EQ(driver->GetGamePlayStatus(), GamePlayStutas::NoTouch);
    StepSeconds(2);
    // The unit placed at the start plus the new one, which joins at the back of the list.
    EXPECT_EQ(Local().playerBoardCards.size(), 2u);
    EXPECT_EQ(Slot(InGameTouchPointAreaType::Unit_Slot, true, 4).currentOnUnitBaseObject.Get(),
              Local().playerBoardCards.back().Get());
}

TEST_F(TouchToActionTest, MagicCardOnTheBoardZoneTargetsThatSide) {
    EnterLocalTurn();
    const RuntimeCardPtr card = AddToHand(Local(), kFireBolt);
    Local().SelectCard(card);

    driver->onClickTouchPoint(Slot(InGameTouchPointAreaType::Board_Zone, false), nullptr);
    EXPECT_EQ(driver->GetSendGamePlayActionData().mTouchPointAreaType, InGameTouchPointAreaType::Board_Zone);
    EXPECT_EQ(driver->GetSendGamePlayActionData().mTouchPointUserKey, 0);  // the computer's key
    StepSeconds(3);
    EXPECT_TRUE(Local().GetZone(CardZoneType::Dead)->Contains(card.get()));
}

TEST_F(TouchToActionTest, TouchWithoutManaSendsNothing) {
    EnterLocalTurn();
    Local().ManaStat->SetBaseValue(0);
    const RuntimeCardPtr card = AddToHand(Local(), kScout);
    Local().SelectCard(card);

    driver->onClickTouchPoint(Slot(InGameTouchPointAreaType::Unit_Slot, true, 1), nullptr);
    EXPECT_EQ(driver->GetSendGamePlayActionData().mActionType, GamePlayActionType::None);
    // The touch finds no selected card, and the single toast below covers both the selection and
    // the touch.
    EXPECT_TRUE(Log().Contains("[onClickTouchPoint] NotFound sSelectCard "));
    // The toast comes from the text table, in the player's language.
    ASSERT_EQ(viewLog->toasts.size(), 1u);
    EXPECT_EQ(viewLog->toasts[0], "Not enough mana.");
}

}  // namespace
