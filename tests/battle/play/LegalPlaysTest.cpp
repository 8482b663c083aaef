/*
 * Tests which plays are offered to a side and at which touch points, and that the offers agree
 * with what the touch path accepts. Each test arranges the same small board, adds cards to the
 * hand and looks them up in the list. The list is computed afresh on each call from the driver's
 * present state, so it has to be asked for again after anything changes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/BattleTables.h"
#include "battle/LegalPlays.h"
#include "battle/Player.h"
#include "tests/battle/play/PlayTestFixture.h"

using namespace play_test;

namespace {

constexpr std::int64_t kInsight = 3004;  // aims at nothing

class LegalPlaysTest : public PlayFixture {
protected:
    // A local turn with a unit of each side on the board and every card affordable.
    void Arrange() {
        EnterLocalTurn();
        PlaceUnit(Local(), kScout, 1);
        PlaceUnit(Computer(), kShieldBearer, 3);
        Local().ManaStat->SetBaseValue(5);
    }
    std::vector<LegalPlay> Plays(const Duelframe::Player& side) { return LegalPlays(*driver).Of(side); }
    // Returns a pointer into the given vector, or null when the card has no legal play. The vector
    // must outlive each use of the result.
    static const LegalPlay* Find(const std::vector<LegalPlay>& plays, const RuntimeCardPtr& card) {
        const auto found = std::ranges::find(plays, card, &LegalPlay::card);
        return found == plays.end() ? nullptr : &*found;
    }
    BoardSlot& Field(InGameTouchPointAreaType area, bool team) { return Slot(area, team, 0); }
};

TEST_F(LegalPlaysTest, EachCardKindIsOfferedThePointsItAimsAt) {
    using Area = InGameTouchPointAreaType;
    Arrange();
    const RuntimeCardPtr scout = AddToHand(Local(), kScout);
    const RuntimeCardPtr bolt = AddToHand(Local(), kFireBolt);
    const RuntimeCardPtr insight = AddToHand(Local(), kInsight);
    const std::vector<LegalPlay> plays = Plays(Local());

    ASSERT_TRUE(Find(plays, scout) && Find(plays, bolt) && Find(plays, insight));
    std::vector<BoardSlot*> emptyOwnSlots;
    // Starts at 2 because Arrange puts a scout in slot 1. The vectors are compared element by
    // element, so the points must also come in rising slot order.
    for (std::int32_t slot = 2; slot <= BattleTables::GetSystemConf().slotMax; ++slot) {
        emptyOwnSlots.push_back(&Slot(Area::Unit_Slot, true, slot));
    }
    EXPECT_EQ(Find(plays, scout)->touchPoints, emptyOwnSlots);
    // The bolt aims at the enemy's unit and side.
    EXPECT_EQ(Find(plays, bolt)->touchPoints,
              (std::vector<BoardSlot*>{&Slot(Area::Unit_Slot, false, 3), &Slot(Area::Player_Slot, false)}));
    EXPECT_EQ(Find(plays, insight)->touchPoints, std::vector<BoardSlot*>{&Field(Area::AllField, true)});
}

// Every offered point, released through the touch path, plays the card.
TEST_F(LegalPlaysTest, EveryOfferedPointPlaysTheCardThroughTheTouchPath) {
    for (const std::int64_t cardIndex : {kScout, kFireBolt, kInsight}) {
        // Only finds out how many points the card is offered; the plays themselves happen on fresh
        // boards below.
        Arrange();
        const RuntimeCardPtr probeCard = AddToHand(Local(), cardIndex);
        const std::vector<LegalPlay> plays = Plays(Local());
        const LegalPlay* probe = Find(plays, probeCard);
        ASSERT_TRUE(probe) << "card " << cardIndex;
        const std::size_t offered = probe->touchPoints.size();
        for (std::size_t i = 0; i < offered; ++i) {
            // Entered anew for each point, since the play before it spent mana and changed the
            // board. Index i means the same point each time because the same arrangement yields
            // the same order.
            Arrange();
            const RuntimeCardPtr card = AddToHand(Local(), cardIndex);
            // The temporary list lives until the end of this statement. The reference stays valid
            // after that, as it names the board's slot and not an element of the list.
            BoardSlot& point = *Find(Plays(Local()), card)->touchPoints[i];
            const std::int32_t mana = Local().ManaStat->GetEffectiveValue();
            Local().SelectCard(card);
            driver->onClickTouchPoint(point, point.currentOnUnitBaseObject.Get());
            // Paying is the sign that the card was played: all three cards cost mana, and a
            // dropped play takes none.
            EXPECT_LT(Local().ManaStat->GetEffectiveValue(), mana)
                << "card " << cardIndex << ", area " << static_cast<int>(point.eTouchPointAreaType)
                << ", team " << point.bIsMyTeam << ", slot " << point.unitSlot;
        }
    }
}

TEST_F(LegalPlaysTest, NothingIsOfferedThatCannotBePaidOrOutsideTheSidesTurnOrWhileInputIsLocked) {
    Arrange();
    // Enough for the scout's cost of 1 but not for the bolt's 2, so one list shows both outcomes.
    Local().ManaStat->SetBaseValue(1);
    const RuntimeCardPtr bolt = AddToHand(Local(), kFireBolt);
    const RuntimeCardPtr scout = AddToHand(Local(), kScout);
    const std::vector<LegalPlay> plays = Plays(Local());
    EXPECT_FALSE(Find(plays, bolt));
    EXPECT_TRUE(Find(plays, scout));
    EXPECT_TRUE(Plays(Computer()).empty());

    Local().SelectCard(scout);
    driver->onClickTouchPoint(Slot(InGameTouchPointAreaType::Unit_Slot, true, 2), nullptr);
    // Asked right after the touch, while the played card still holds the input lock.
    EXPECT_TRUE(Plays(Local()).empty());
    // Lets that card finish first, so the empty list after the turn end is due to the turn and not
    // to the lock.
    StepSeconds(3);
    driver->SendTurnEnd(&Local());
    EXPECT_TRUE(Plays(Local()).empty());
}

}  // namespace
