/*
 * Checks the arithmetic behind what a battle shows: how long a played card and its bullet take,
 * and where effects and unit slots lie on the board. The timing tests fill an effect row by hand
 * and compare seconds. The layout tests mirror point types between the sides and ask a board of
 * five slots for positions. No test steps time or shares state with another.
 */
#include "battle/CardPlayTimings.h"

#include <gtest/gtest.h>

#include "battle/BattleBoardLayout.h"
#include "tables/TableEnums.h"

namespace {

EffectDirectionTable Row(std::int32_t cardMoveType, float cardDeleteTime) {
    EffectDirectionTable row;
    row.cardMoveType = cardMoveType;
    row.cardDeleteTime = cardDeleteTime;
    return row;
}

TEST(CardPlayTimingsTest, CardMovesFirstOnlyWhenTheRowSaysSo) {
    const EffectDirectionTable moves = Row(0, 0.3f);
    const EffectDirectionTable inPlace = Row(1, 0.3f);
    const EffectDirectionTable unknown = Row(7, 0.3f);
    // Move type 0 adds the card's flight to the row's own 0.3 s: 0.3 + 0.5 = 0.8 for the
    // hand-to-board move, 0.3 + 0.3 = 0.6 for the other.
    EXPECT_FLOAT_EQ(CardPlayTimings::CardPlaySeconds(&moves, CardPlayTimings::kHandCardToBoardMove), 0.8f);
    EXPECT_FLOAT_EQ(CardPlayTimings::CardPlaySeconds(&moves, CardPlayTimings::kUseCardMove), 0.6f);
    EXPECT_FLOAT_EQ(CardPlayTimings::CardPlaySeconds(&inPlace, CardPlayTimings::kHandCardToBoardMove), 0.3f);
    EXPECT_FLOAT_EQ(CardPlayTimings::CardPlaySeconds(&unknown, CardPlayTimings::kHandCardToBoardMove), 0.3f)
        << "an unknown move type plays in place and still completes";
    EXPECT_FLOAT_EQ(CardPlayTimings::CardPlaySeconds(nullptr, CardPlayTimings::kHandCardToBoardMove), 0.0f);
}

TEST(CardPlayTimingsTest, BulletFlightByTimeBySpeedOrNone) {
    EffectDirectionTable row;
    row.s1bulletVal = 0.2f;
    const engine::Vector3 from{0, 0, 0};
    const engine::Vector3 to{150, 200, 0};  // 250 apart

    row.s1bulletType = InGameVFXBulletMoveType::spd;
    // Flight by speed depends on the distance: 250 units in 0.5 s is 500 units a second. Flight by
    // time ignores the distance and returns the row's 0.2 as seconds.
    EXPECT_FLOAT_EQ(CardPlayTimings::BulletFlightSeconds(row, from, to), 0.5f);
    row.s1bulletType = InGameVFXBulletMoveType::time;
    EXPECT_FLOAT_EQ(CardPlayTimings::BulletFlightSeconds(row, from, to), 0.2f);
    row.s1bulletType = InGameVFXBulletMoveType::none;
    EXPECT_FLOAT_EQ(CardPlayTimings::BulletFlightSeconds(row, from, to), 0.0f);
}

TEST(BattleBoardLayoutTest, EnemyCardsMirrorTheirOwnAnchorsOnly) {
    struct Case {
        InGameVFXTransformPointType type;
        bool localCard;
        InGameVFXTransformPointType expected;
    };
    using T = InGameVFXTransformPointType;
    const Case cases[] = {
        {T::MY_PLAYER_LAUNCH_AREA, false, T::OTHER_PLAYER_LAUNCH_AREA},
        {T::OTHER_PLAYER_AREA, false, T::MY_PLAYER_AREA},
        {T::OTHER_PLAYER_HAND_AREA, false, T::MY_PLAYER_HAND_AREA},
        {T::MY_PLAYER_LAUNCH_AREA, true, T::MY_PLAYER_LAUNCH_AREA},
        {T::BOARD_CENTER, false, T::BOARD_CENTER},
        {T::TARGET, false, T::TARGET},
    };
    for (const Case& c : cases) {
        // A card of the other side swaps the "my" and "other" anchors, in both directions, while a
        // local card keeps its own. Points that belong to neither side, such as the board centre,
        // stay put for both.
        EXPECT_EQ(BattleBoardLayout::MirroredForOwner(static_cast<std::int32_t>(c.type), c.localCard),
                  static_cast<std::int32_t>(c.expected))
            << static_cast<int>(c.type);
    }
}

TEST(BattleBoardLayoutTest, PointsOfObjectsAndMissingAnchors) {
    const BattleBoardLayout layout(5);
    BattleBoardLayout::PointObjects objects;
    objects.target = engine::Vector3{1, 2, 3};
    EXPECT_EQ(layout.GetVFXPoint(static_cast<std::int32_t>(InGameVFXTransformPointType::TARGET), objects),
              objects.target);
    EXPECT_FALSE(layout.GetVFXPoint(static_cast<std::int32_t>(InGameVFXTransformPointType::CARD_POINT), objects));
    // Numbers without a point, here 0 and 14, give an empty result just as an object that was not
    // supplied does, so callers must test before using it.
    EXPECT_FALSE(layout.GetVFXPoint(0, objects));
    EXPECT_FALSE(layout.GetVFXPoint(14, objects));

    const engine::Vector3 middle = layout.UnitSlotPosition(true, 3);
    EXPECT_FLOAT_EQ(middle.x, 0.0f) << "the middle slot of five lies on the centre line";
    EXPECT_LT(middle.y, 0.0f) << "the local side is below";
    EXPECT_GT(layout.UnitSlotPosition(false, 1).y, 0.0f);
    // Slots count from 1, so slots 1 and 5 lie equally far from the centre line, on opposite sides
    // of slot 3.
    EXPECT_FLOAT_EQ(layout.UnitSlotPosition(true, 1).x, -layout.UnitSlotPosition(true, 5).x);
}

}  // namespace
