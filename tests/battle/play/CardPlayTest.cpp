/*
 * Plays cards from the hand through the driver and checks what is left once their delayed steps
 * have run: zones, mana, HP, the input status and the number of completed actions. Each test
 * enters the local turn, puts cards in the hand, requests the play and then steps the clock,
 * because effects land over time. A play that goes through locks input until its chain ends, while
 * one that is refused leaves both the card and the input where they were.
 */
#include <gtest/gtest.h>

#include "battle/Player.h"
#include "tests/battle/TestTurnObjects.h"
#include "tests/battle/play/PlayTestFixture.h"

using namespace play_test;

namespace {

class CardPlayTest : public PlayFixture {};

TEST_F(CardPlayTest, UnitCardGoesToItsSlotAndAttacksOnItsTurn) {
    EnterLocalTurn();
    Duelframe::Player& local = Local();
    const std::int32_t manaBefore = local.ManaStat->GetEffectiveValue();
    const RuntimeCardPtr card = AddToHand(local, kScout);

    // The request takes effect at once in two ways, both checked before any time passes: input is
    // locked and the cost of 1 is paid. The unit itself is looked for only after the clock has
    // moved.
    Play(local, card, Slot(InGameTouchPointAreaType::Unit_Slot, true, 2));
    EXPECT_EQ(driver->GetGamePlayStatus(), GamePlayStutas::NoTouch);
    EXPECT_EQ(local.ManaStat->GetEffectiveValue(), manaBefore - 1);
    StepSeconds(2);

    // An ASSERT, since front() on an empty list would be undefined.
    ASSERT_EQ(local.playerBoardCards.size(), 1u);
    BoardUnitBase* unit = local.playerBoardCards.front().Get();
    EXPECT_EQ(unit->runtimeCard, card);
    EXPECT_EQ(local.GetZone(CardZoneType::Board)->GetCards(), std::vector<RuntimeCardPtr>{card});
    EXPECT_FALSE(local.GetZone(CardZoneType::Hand)->Contains(card.get()));
    EXPECT_EQ(Slot(InGameTouchPointAreaType::Unit_Slot, true, 2).currentOnUnitBaseObject.Get(), unit);
    EXPECT_TRUE(IsTurnObject(*unit));
    // Input returns once the card's chain is over, and the play counts as one completed action.
    EXPECT_EQ(driver->GetGamePlayStatus(), GamePlayStutas::Play);
    EXPECT_EQ(driver->GetLastCompleteActionNumber(), 1);

    // A quick unit does not sleep through its first round: it hits the enemy side on its own turn.
    battle_test::AddPlainStat(*unit->statManager, StatType::Quick, 1);
    const std::int32_t enemyHp = Computer().statManager->GetHp();
    driver->SendTurnEnd(&local);
    // Waits up to 60 s for the unit's turn instead of fixing a time, and stops at the first change
    // of the enemy's HP. The local side has no turn logic, so whenever the turn comes back to it
    // the loop must end it, or the round would stand still.
    for (int second = 0; second < 60 && Computer().statManager->GetHp() == enemyHp; ++second) {
        if (driver->GetUnitBaseManager()->GetCurrentTurnBase() == &local) {
            driver->SendTurnEnd(&local);
        }
        StepSeconds(1);
    }
    // The scout's attack is 1, and the loop stops at the first hit, so exactly one point is gone.
    EXPECT_EQ(Computer().statManager->GetHp(), enemyHp - 1);
    EXPECT_EQ(Log().Count(engine::LogType::Error), 0);
}

TEST_F(CardPlayTest, MagicCardResolvesItsEffectOnTheTouchedUnit) {
    EnterLocalTurn();
    BoardUnit& enemy = PlaceUnit(Computer(), kShieldBearer, 3);
    const RuntimeCardPtr bolt = AddToHand(Local(), kFireBolt);

    Play(Local(), bolt, Slot(InGameTouchPointAreaType::Unit_Slot, false, 3));
    StepSeconds(3);

    // The bolt deals 3 to a shield bearer with 4 HP: 4 - 3 = 1, so the target survives and no
    // death handling is involved.
    EXPECT_EQ(enemy.statManager->GetHp(), 1);
    EXPECT_TRUE(Local().GetZone(CardZoneType::Dead)->Contains(bolt.get()));
    EXPECT_FALSE(Local().GetZone(CardZoneType::Hand)->Contains(bolt.get()));
    EXPECT_EQ(driver->GetGamePlayStatus(), GamePlayStutas::Play);
    EXPECT_EQ(driver->GetLastCompleteActionNumber(), 1);
}

TEST_F(CardPlayTest, MagicCardThatKillsReturnsInputOnlyOnceTheDeadAreDealtWith) {
    EnterLocalTurn();
    // A scout has 2 HP, less than the bolt's 3 damage, so this play has to kill.
    BoardUnit& enemy = PlaceUnit(Computer(), kScout, 3);
    const engine::Ref<BoardUnit> held(enemy);
    const RuntimeCardPtr bolt = AddToHand(Local(), kFireBolt);

    Play(Local(), bolt, Slot(InGameTouchPointAreaType::Unit_Slot, false, 3));
    StepSeconds(3);

    // Checked before enemy is read again: that is a plain reference and can't tell whether the
    // unit object still exists.
    ASSERT_TRUE(held);
    EXPECT_TRUE(enemy.bDead);
    EXPECT_TRUE(Computer().GetZone(CardZoneType::Dead)->Contains(enemy.runtimeCard.get()));
    // The dead unit was walked and let go before input came back.
    EXPECT_FALSE(driver->HasCurrentActionDeadUnit());
    EXPECT_EQ(driver->GetGamePlayStatus(), GamePlayStutas::Play);
    EXPECT_EQ(driver->GetLastCompleteActionNumber(), 1);
}

TEST_F(CardPlayTest, PlayThatCannotBePaidIsDroppedAndKeepsInput) {
    EnterLocalTurn();
    // One short of the bolt's cost of 2.
    Local().ManaStat->SetBaseValue(1);
    const RuntimeCardPtr bolt = AddToHand(Local(), kFireBolt);

    Play(Local(), bolt, Slot(InGameTouchPointAreaType::Unit_Slot, false, 3));
    StepSeconds(1);

    EXPECT_TRUE(Local().GetZone(CardZoneType::Hand)->Contains(bolt.get()));
    EXPECT_EQ(Local().ManaStat->GetEffectiveValue(), 1);
    EXPECT_EQ(driver->GetGamePlayStatus(), GamePlayStutas::Play);
    // The request returns nothing, so the refusal shows only in the unchanged state and in this
    // log line.
    EXPECT_TRUE(Log().Contains("[PlayCardAction] NotFound sSelectCard "));
}

TEST_F(CardPlayTest, FreeUsesPayNoManaUntilSpent) {
    EnterLocalTurn();
    Local().ManaStat->SetBaseValue(3);
    // One free use for two cards: the first scout costs nothing and uses it up, the second pays
    // its 1 mana, so 3 becomes 2. If the free use were not spent, 3 would remain; if it were
    // ignored, 1 would.
    Local().playerInfo->currentTurnFreeUseCardCount = 1;
    const RuntimeCardPtr first = AddToHand(Local(), kScout);
    const RuntimeCardPtr second = AddToHand(Local(), kScout);

    Play(Local(), first, Slot(InGameTouchPointAreaType::Unit_Slot, true, 1));
    StepSeconds(2);
    Play(Local(), second, Slot(InGameTouchPointAreaType::Unit_Slot, true, 2));
    StepSeconds(2);

    EXPECT_EQ(Local().ManaStat->GetEffectiveValue(), 2);
    EXPECT_EQ(Local().playerBoardCards.size(), 2u);
}

TEST_F(CardPlayTest, PlayOntoAnOccupiedSlotIsDropped) {
    EnterLocalTurn();
    PlaceUnit(Local(), kScout, 1);
    const RuntimeCardPtr card = AddToHand(Local(), kScout);

    Play(Local(), card, Slot(InGameTouchPointAreaType::Unit_Slot, true, 1));
    StepSeconds(1);

    // The card must stay in the hand and the board keep its single unit; the refusal happens
    // without input staying locked.
    EXPECT_TRUE(Local().GetZone(CardZoneType::Hand)->Contains(card.get()));
    EXPECT_EQ(Local().playerBoardCards.size(), 1u);
    EXPECT_EQ(driver->GetGamePlayStatus(), GamePlayStutas::Play);
}

// A played card's steps wait on the effect clock with a handle of their side: a side gone before they are due
// neither places the unit nor keeps the card once its steps are over.
TEST_F(CardPlayTest, TheStepsOfACardWhoseSideIsGoneRunNothingAndLetTheCardGo) {
    EnterLocalTurn();
    const RuntimeCardPtr card = AddToHand(Local(), kScout);
    BoardSlot& slot = Slot(InGameTouchPointAreaType::Unit_Slot, true, 2);

    Play(Local(), card, slot);
    // Destroyed straight after the request, before the clock moves, so the card's delayed steps
    // are still pending. The slot was looked up through the driver beforehand and is read again
    // afterwards.
    engine::Destroy(&Local().GetGameObject());
    StepSeconds(2);

    EXPECT_EQ(slot.currentOnUnitBaseObject.Get(), nullptr);
    // One owner means that only the test's own handle is left: neither a zone nor a waiting step
    // still holds the card.
    EXPECT_EQ(card.use_count(), 1);
}

// The bolt's bullet starts from an anchor that the board does not have.
class CardPlayWithoutAnchorTest : public CardPlayTest {
protected:
    std::string EditTable(std::string_view path, std::string text) override {
        // The inherited edit runs first, so the fixture's extra rows are there as in the other
        // tests and the search below sees the final text.
        text = CardPlayTest::EditTable(path, std::move(text));
        // The leading newline ties the match to the start of a row. Only the last field shown
        // changes, from 9 to 0; for another table, or if the row is not found, the text is
        // returned as it came.
        const std::string bolt = "\n1,5,1,0.5,0.4,bullet,6,9,";
        if (const std::size_t at = text.find(bolt);
            path == "tables/effectDirection.csv" && at != std::string::npos) {
            text.replace(at, bolt.size(), "\n1,5,1,0.5,0.4,bullet,6,0,");
        }
        return text;
    }
};

TEST_F(CardPlayWithoutAnchorTest, ChainStillResolvesAndReturnsInput) {
    EnterLocalTurn();
    BoardUnit& enemy = PlaceUnit(Computer(), kShieldBearer, 1);
    const RuntimeCardPtr bolt = AddToHand(Local(), kFireBolt);

    Play(Local(), bolt, Slot(InGameTouchPointAreaType::Unit_Slot, false, 1));
    StepSeconds(3);

    // The same 4 - 3 = 1 as with the anchor in place: the missing start point must cost neither
    // the damage nor the completion that unlocks input.
    EXPECT_EQ(enemy.statManager->GetHp(), 1);
    EXPECT_EQ(driver->GetGamePlayStatus(), GamePlayStutas::Play);
    EXPECT_EQ(driver->GetLastCompleteActionNumber(), 1);
}

TEST_F(CardPlayTest, LaidEffectWithoutTargetsReportsCompletionOnceAtTheEnd) {
    EnterLocalTurn();
    // No enemy unit is placed, so the effect finds nothing to be laid at and no hit can report the
    // end of the chain.
    const RuntimeCardPtr laid = AddToHand(Local(), kLaidBolt);

    Play(Local(), laid, Slot(InGameTouchPointAreaType::AllField, false));
    StepSeconds(0.3);
    // Still 0 after 0.3 s: an empty target list must not complete the action early. The later
    // check for exactly 1 also rules out a second report.
    EXPECT_EQ(driver->GetLastCompleteActionNumber(), 0);
    EXPECT_EQ(driver->GetGamePlayStatus(), GamePlayStutas::NoTouch);
    StepSeconds(3);

    EXPECT_EQ(driver->GetLastCompleteActionNumber(), 1);
    EXPECT_EQ(driver->GetGamePlayStatus(), GamePlayStutas::Play);
    EXPECT_TRUE(Local().GetZone(CardZoneType::Dead)->Contains(laid.get()));
}

}  // namespace
