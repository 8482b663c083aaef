/*
 * Checks the fan geometry of a hand first as plain numbers, then through views in a running
 * engine. The geometry tests ask for radius, step and places by card count and need no engine
 * objects. The lift and zone tests put views on game objects, step the engine until moves have
 * finished, and then read the transforms.
 */
#include "battle_view/HandFan.h"

#include <gtest/gtest.h>

#include "battle/RuntimeCard.h"
#include "battle_view/HandCardView.h"
#include "battle_view/HandZoneView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

namespace {

TEST(HandFanTest, EightCardsOfTenPlacesOpenTheFan) {
    const HandFan fan(HandFan::Settings{});
    EXPECT_FLOAT_EQ(fan.Radius(8), 32);
    EXPECT_FLOAT_EQ(fan.StepAngle(8), 7);
    const auto places = fan.Layout(8);
    ASSERT_EQ(places.size(), 8u);
    for (std::size_t i = 0; i < places.size(); ++i) {
        // The tilt is centred on zero: with eight cards and a step of 7 degrees the first stands
        // at -(8 - 1) / 2 * 7 = -24.5 and the last at +24.5.
        EXPECT_FLOAT_EQ(places[i].angleDegrees, -24.5f + 7.0f * static_cast<float>(i)) << i;
        if (i > 0) {
            // The hand's order is the drawn order: places rise in x.
            EXPECT_GT(places[i].offset.x, places[i - 1].offset.x) << i;
        }
    }
    // The fan is symmetric about the anchor.
    EXPECT_NEAR(places.front().offset.x, -places.back().offset.x, 1e-4f);
    EXPECT_NEAR(places.front().offset.y, places.back().offset.y, 1e-4f);
}

TEST(HandFanTest, CountsAreClampedToThePlaces) {
    const HandFan fan(HandFan::Settings{});
    EXPECT_TRUE(fan.Layout(-1).empty());
    // Twelve is cut to ten places, so a caller can get fewer places than the cards it asked for
    // and must not index the result by card count.
    EXPECT_EQ(fan.Layout(12).size(), 10u);
    EXPECT_FLOAT_EQ(fan.Radius(12), 30);
    const auto single = fan.Layout(1);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_FLOAT_EQ(single[0].angleDegrees, 0);
}

class HandCardLiftTest : public engine::testing::EngineFixture {};

TEST_F(HandCardLiftTest, ALiftedCardReturnsToItsExactPlaceAndTilt) {
    HandCardView& card = engine::GameObject::Create("HandCard").AddComponent<HandCardView>();
    const HandCardView::Pose place{{-123.25f, -517.5f, 0}, 13.5f};
    card.MoveTo(place, 0.5f);
    StepSeconds(1);
    // Read back once the half-second move has ended, since the checks below compare for exact
    // equality and need what the transform really holds.
    const engine::Vector3 settled = card.GetTransform().GetPosition();
    const engine::Quaternion tilt = card.GetTransform().GetRotation();

    card.Lift({-123.25f, -300, 0});
    StepSeconds(0.15);  // half way up
    EXPECT_NE(card.GetTransform().GetPosition(), settled);
    card.ResetToInitialPosition();
    EXPECT_EQ(card.GetTransform().GetPosition(), settled);
    EXPECT_EQ(card.GetTransform().GetRotation(), tilt);
    // At once, and it stays: no move is left running.
    StepFrames(30);
    EXPECT_EQ(card.GetTransform().GetPosition(), settled);
    EXPECT_FALSE(card.IsLifted());
}

// Cards beyond the fan's places have no anchor: they keep where they stand, and every card that has a place
// takes it in hand order.
TEST_F(HandCardLiftTest, CardsBeyondThePivotsKeepTheirPlace) {
    HandZoneView& hand = engine::GameObject::Create("HandZone").AddComponent<HandZoneView>();
    hand.Init(true);
    const std::int32_t pivots = HandZoneView::FanSettings().pivotCount;
    for (std::int32_t i = 0; i < pivots + 2; ++i) {
        hand.AddCard(RuntimeCard::Create(), pivots + 2);
    }
    StepSeconds(1);
    const std::vector<HandCardView*> cards = hand.Cards();
    ASSERT_EQ(cards.size(), static_cast<std::size_t>(pivots + 2));
    for (std::int32_t k = 1; k < pivots; ++k) {
        EXPECT_GT(cards[k]->GetTransform().GetPosition().x, cards[k - 1]->GetTransform().GetPosition().x)
            << k;
    }
    // Indices pivots and pivots + 1 are the two surplus cards. Both stand exactly at the zone's
    // anchor position, so they overlap instead of widening the fan.
    for (std::size_t k = static_cast<std::size_t>(pivots); k < cards.size(); ++k) {
        EXPECT_EQ(cards[k]->GetTransform().GetPosition(), hand.AnchorPosition()) << k;
    }
    EXPECT_EQ(Log().Count(engine::LogType::Error), 0);
}

}  // namespace
