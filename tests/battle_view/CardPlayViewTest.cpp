/*
 * Plays cards from the local hand and watches whether their views leave their place. Both tests
 * run on a direction table with one altered row: the bolt's play meets that row and falls back to
 * staying put with a warning, while the scout's play moves as usual.
 */
#include <gtest/gtest.h>

#include "battle/Player.h"
#include "battle_view/HandCardView.h"
#include "battle_view/HandZoneView.h"
#include "engine/core/Transform.h"
#include "tests/battle_view/BattleViewFixture.h"

using namespace play_test;

namespace {

// The laid bolt's direction row given an unknown move type.
class CardPlayViewTest : public battle_view_test::BattleViewFixture {
protected:
    std::string EditTable(std::string_view path, std::string text) override {
        text = BattleViewFixture::EditTable(path, std::move(text));
        if (path == "tables/effectDirection.csv") {
            // The leading newline ties the match to the start of a row, so a row beginning with
            // 199 cannot match. The pattern is 8 characters long, and its replacement changes only
            // the third field, from 0 to 7.
            const std::size_t row = text.rfind("\n99,5,0,");
            if (row != std::string::npos) {
                text.replace(row, 8, "\n99,5,7,");
            }
        }
        return text;
    }
};

TEST_F(CardPlayViewTest, AnUnknownMoveTypePlaysInPlaceWithAWarning) {
    EnterLocalTurnOnScreen();
    PlaceUnit(Computer(), kShieldBearer, 2);
    const RuntimeCardPtr bolt = AddToHand(Local(), kLaidBolt);
    // The new card gets a second to settle in the hand; otherwise its own arrival could be
    // mistaken for the movement of the play.
    StepSeconds(1);
    HandCardView& view = *screen->HandView(true)->Find(*bolt);
    const engine::Vector3 place = view.GetTransform().GetPosition();

    Play(Local(), bolt, Slot(InGameTouchPointAreaType::Board_Zone, false));
    StepFrames(5);
    EXPECT_EQ(view.GetTransform().GetPosition(), place);
    EXPECT_TRUE(Log().Contains("has move type 7; it plays in place"));
    // The rules complete the play all the same.
    StepSeconds(3);
    EXPECT_TRUE(Local().GetZone(CardZoneType::Dead)->Contains(bolt.get()));
}

TEST_F(CardPlayViewTest, AMovingCardTravelsInTheSecondsTheRulesGive) {
    EnterLocalTurnOnScreen();
    const RuntimeCardPtr scout = AddToHand(Local(), kScout);
    StepSeconds(1);
    HandCardView& view = *screen->HandView(true)->Find(*scout);
    const engine::Vector3 place = view.GetTransform().GetPosition();
    Play(Local(), scout, Slot(InGameTouchPointAreaType::Unit_Slot, true, 5));
    StepFrames(5);
    // Five frames are enough for a moving card to have left its place. The check is for departure,
    // not for the route or the arrival.
    EXPECT_NE(view.GetTransform().GetPosition(), place);
    EXPECT_FALSE(Log().Contains("plays in place"));
}

}  // namespace
