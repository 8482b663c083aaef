/*
 * Checks the effects that move cards and units between grave, hand, board and deck. Each test
 * fills zones through the battle fixture, calls one effect directly with a data record and a
 * target list, and compares the returned wait and the zones with fixed values. A card may leave
 * one zone and reach the next at different times, so where a test looks before and after the clock
 * is stepped, the order of steps and checks is part of what it proves. Target lists may mix player
 * sides with units, and logged lines show the order of chips, toasts and icons.
 */
#include <gtest/gtest.h>

#include "tests/battle/effects/EffectTestBattle.h"

using Duelframe::Player;
using effect_test::EffectTestBattle;
using Indexes = std::vector<std::int64_t>;
using Lines = std::vector<std::string>;

namespace {

// The numbers expected below rest on the fixture's cards: A costs 2 and attacks for 3, B costs 4,
// M is a magic card costing 3 and C costs 1.
constexpr std::int64_t A = EffectTestBattle::kUnitA;
constexpr std::int64_t B = EffectTestBattle::kUnitB;
constexpr std::int64_t M = EffectTestBattle::kMagic;
constexpr std::int64_t C = EffectTestBattle::kUnitC;

class SystemEffectFieldTest : public effect_test::EffectFixture {};

// The grave first holds two copies of the using card; both are passed over, so the short wait
// comes back. Once B and C join them, those two go to the hand and the two A cards stay behind.
TEST_F(SystemEffectFieldTest, GraveToHandReturnsFreshCardsButNeverCopiesOfTheUsingCard) {
    Fill(My(), CardZoneType::Dead, {A, A});
    const RuntimeCardPtr user = battle->MakeCard(My(), A);
    SystemEffect::UnitList targets{&My()};
    EXPECT_FLOAT_EQ(
        effects->SystemEffect_U_Grave_To_Hand(Record(SystemEffectType::U_Grave_To_Hand, 1, 2), user, targets),
        0.3f);
    EXPECT_TRUE(Zone(My(), CardZoneType::Hand).empty());

    Fill(My(), CardZoneType::Dead, {B, C});
    EXPECT_FLOAT_EQ(
        effects->SystemEffect_U_Grave_To_Hand(Record(SystemEffectType::U_Grave_To_Hand, 1, 2), user, targets),
        0.7f);
    EXPECT_EQ(Zone(My(), CardZoneType::Hand), (Indexes{B, C}));
    // The first value of the record cuts the cost: B costs 4, and 4 - 1 = 3.
    EXPECT_EQ(My().GetZone(CardZoneType::Hand)->GetCards()[0]->GetStatManager().GetCost(), 3);
    EXPECT_EQ(Zone(My(), CardZoneType::Dead), (Indexes{A, A}));
}

// A count of 0 sets no limit of its own, so the room in the hand decides: 10 - 8 = 2 of the three
// grave cards come back. The counted call in the test above takes its cards out of the grave,
// while this one leaves all three there.
TEST_F(SystemEffectFieldTest, GraveToHandWithoutACountReturnsWhatFitsAndLeavesTheGraveWhole) {
    Fill(My(), CardZoneType::Dead, {B, C, B});
    Fill(My(), CardZoneType::Hand, Indexes(8, M));
    const RuntimeCardPtr user = battle->MakeCard(My(), M);
    SystemEffect::UnitList targets{&My()};
    effects->SystemEffect_U_Grave_To_Hand(Record(SystemEffectType::U_Grave_To_Hand, 0, 0), user, targets);
    EXPECT_EQ(Zone(My(), CardZoneType::Hand).size(), 10u);
    EXPECT_EQ(Zone(My(), CardZoneType::Dead).size(), 3u);
    // Into a full hand: nothing.
    EXPECT_FLOAT_EQ(
        effects->SystemEffect_U_Grave_To_Hand(Record(SystemEffectType::U_Grave_To_Hand, 0, 1), user, targets),
        0.3f);
    EXPECT_EQ(Zone(My(), CardZoneType::Dead).size(), 3u);
}

// Three of the five slots are taken, so a request for three cards brings back two, A and B, and C
// stays in the grave. The picked cards leave the grave inside the call, but their units appear one
// frame later; in between they are in neither zone.
TEST_F(SystemEffectFieldTest, GraveToFieldEmptiesTheGraveAtOnceAndSummonsOnTheNextFrame) {
    Fill(Other(), CardZoneType::Dead, {A, B, C});
    for (std::int32_t slot = 1; slot <= 3; ++slot) {
        battle->PlaceUnit(Other(), C, slot);
    }
    const RuntimeCardPtr user = battle->MakeCard(Other(), M);
    SystemEffect::UnitList targets{&Other()};
    EXPECT_FLOAT_EQ(
        effects->SystemEffect_U_Grave_To_Field(Record(SystemEffectType::U_Grave_To_Field, 3), user, targets),
        0.5f);
    EXPECT_EQ(Zone(Other(), CardZoneType::Dead), (Indexes{C}));
    // Has to be read before the frame is stepped, while the summons are still pending.
    EXPECT_EQ(Zone(Other(), CardZoneType::Board).size(), 3u);
    StepFrames(1);
    EXPECT_EQ(Zone(Other(), CardZoneType::Board), (Indexes{C, C, C, A, B}));
}

// The first value is the index of the card to summon, the second how many. A magic card's index
// gives no unit and no wait. The unit's index asks for two, but slot 5 is the last free one, so a
// single unit is placed.
TEST_F(SystemEffectFieldTest, SummonPlacesWhatTheBoardHoldsAndNothingForAMagicCard) {
    for (std::int32_t slot = 1; slot <= 4; ++slot) {
        battle->PlaceUnit(My(), C, slot);
    }
    const RuntimeCardPtr user = battle->MakeCard(My(), M);
    SystemEffect::UnitList targets{&My()};
    EXPECT_FLOAT_EQ(effects->SystemEffect_U_Summon(Record(SystemEffectType::U_Summon, static_cast<int>(M), 2),
                                                   user, targets),
                    0.0f);
    EXPECT_FLOAT_EQ(effects->SystemEffect_U_Summon(Record(SystemEffectType::U_Summon, static_cast<int>(A), 2),
                                                   user, targets),
                    0.5f);
    EXPECT_EQ(Zone(My(), CardZoneType::Board), (Indexes{C, C, C, C, A}));
    EXPECT_EQ(battle->UnitOnSlot(true, 5)->runtimeCard->cardIndex, A);
}

// The targets come as slot 4, the player side, slot 2. The side is skipped and the units are
// sorted by slot, so B is first in the receiving hand although it was passed last.
TEST_F(SystemEffectFieldTest, FieldToHandMovesLocalUnitsLowestSlotFirstIntoTheReceiversHand) {
    BoardUnitBase& right = battle->PlaceUnit(My(), A, 4);
    BoardUnitBase& left = battle->PlaceUnit(My(), B, 2);
    SystemEffect::UnitList targets{&right, &My(), &left};
    // Value 2: the owner's opponent receives; cost cut 1; 0.5 + 0.12 x 2.
    EXPECT_FLOAT_EQ(
        effects->SystemEffect_U_Field_To_Hand(Record(SystemEffectType::U_Field_To_Hand, 2, 1), targets),
        0.74f);
    EXPECT_EQ(Zone(Other(), CardZoneType::Hand), (Indexes{B, A}));
    // B is the first card in the hand, and its cost of 4 is cut by 1.
    EXPECT_EQ(Other().GetZone(CardZoneType::Hand)->GetCards()[0]->GetStatManager().GetCost(), 3);
    EXPECT_EQ(Zone(My(), CardZoneType::Board).size(), 2u);  // the units leave when they arrive
    // The departures are staggered: after 0.55 seconds the unit in slot 2 is gone and the one in
    // slot 4 remains, and by 0.75 both are gone. One longer step would hide that order.
    StepSeconds(0.55);
    EXPECT_EQ(Zone(My(), CardZoneType::Board), (Indexes{A}));
    StepSeconds(0.2);
    EXPECT_TRUE(Zone(My(), CardZoneType::Board).empty());
    EXPECT_TRUE(Zone(My(), CardZoneType::Dead).empty());  // to no grave
}

// Ten cards leave no room in the hand, so the units are destroyed during the call and no clock
// step is needed. Slot order holds here too: slot 1 goes before slot 3 although the list names
// them the other way round.
TEST_F(SystemEffectFieldTest, FieldToHandIntoAFullHandDestroysTheUnitsWithToastsApart) {
    Fill(Other(), CardZoneType::Hand, Indexes(10, M));
    BoardUnitBase& first = battle->PlaceUnit(My(), A, 1);
    BoardUnitBase& second = battle->PlaceUnit(My(), B, 3);
    SystemEffect::UnitList targets{&second, &first};
    EXPECT_FLOAT_EQ(
        effects->SystemEffect_U_Field_To_Hand(Record(SystemEffectType::U_Field_To_Hand, 2, 0), targets),
        0.3f);
    EXPECT_TRUE(Zone(My(), CardZoneType::Board).empty());
    EXPECT_TRUE(Zone(My(), CardZoneType::Dead).empty());
    EXPECT_EQ(TakeLines(),
              (Lines{"REMOVE_UNIT_CHIP@my/1", "toast@other+0", "REMOVE_UNIT_CHIP@my/3", "toast@other+0.5"}));
}

// Local units and the other side's units form two lists. The wait matches the two local units, not
// all three, which would give 0.5 + 0.12 x 3 = 0.86. Since both lists count from offset 0, B and C
// each land at position 2 of their own deck.
TEST_F(SystemEffectFieldTest, FieldToDeckMovesHighestSlotsFirstAndEachListStartsAtOffsetZero) {
    Fill(My(), CardZoneType::Deck, {M, M, M});
    Fill(Other(), CardZoneType::Deck, {M, M, M});
    battle->rules.SetRandomRate(11, 2);  // offset 0 in a deck of three: position 2
    battle->PlaceUnit(My(), A, 1);
    BoardUnitBase& mine = battle->PlaceUnit(My(), B, 3);
    BoardUnitBase& theirs = battle->PlaceUnit(Other(), C, 2);
    SystemEffect::UnitList targets{battle->UnitOnSlot(true, 1), &theirs, &mine};
    // Value 1: back to each owner's deck; 0.5 + 0.12 x 2.
    EXPECT_FLOAT_EQ(
        effects->SystemEffect_U_Field_To_Deck(Record(SystemEffectType::U_Field_To_Deck, 1, 0), targets),
        0.74f);
    // Long enough for the first unit of both lists and too short for A, the second local one.
    StepSeconds(0.65);
    EXPECT_EQ(Zone(My(), CardZoneType::Deck), (Indexes{M, M, B, M}));
    EXPECT_EQ(Zone(Other(), CardZoneType::Deck), (Indexes{M, M, C, M}));
    StepSeconds(0.15);
    // The slot-1 unit arrives second, at offset 1: row 12 reads 12, 12 mod 4 = 0.
    EXPECT_EQ(Zone(My(), CardZoneType::Deck), (Indexes{A, M, M, B, M}));
    EXPECT_TRUE(Zone(My(), CardZoneType::Board).empty());
    EXPECT_TRUE(Zone(Other(), CardZoneType::Board).empty());
}

// Value 2 gives the copy to the opponent of the side that owns the first unit among the targets.
// The player side at the front of the list is passed over, so the unit of Other decides and the
// copy lands on the board of My.
TEST_F(SystemEffectFieldTest, FieldCopySummonsCopiesForTheFirstPickedUnitsSideOrItsOpponent) {
    BoardUnitBase& original = battle->PlaceUnit(Other(), A, 2);
    // Raised before copying, so that a copy can be told from a new card: 3 + 4 = 7 against a plain
    // attack of 3.
    original.runtimeCard->statManager->AddStatValue(StatType::ATK, 4);
    SystemEffect::UnitList targets{&My(), &original};
    EXPECT_FLOAT_EQ(effects->SystemEffect_U_Field_Copy(Record(SystemEffectType::U_Field_Copy, 2, 1), targets),
                    0.9f);
    EXPECT_EQ(TakeLines(), (Lines{"COPY_UNIT_CHIP@other/2"}));
    StepSeconds(0.65);  // 0.25 + 0.15 + 0.2
    ASSERT_EQ(Zone(My(), CardZoneType::Board), (Indexes{A}));
    EXPECT_EQ(My().GetZone(CardZoneType::Board)->GetCards()[0]->GetStatManager().GetAtk(), 7);
    EXPECT_EQ(Zone(Other(), CardZoneType::Board), (Indexes{A}));

    // The copy already holds one slot, so just the empty ones are filled. The next copy then finds
    // no room and the short wait comes back.
    for (std::int32_t slot = 1; slot <= 5; ++slot) {
        if (!battle->UnitOnSlot(true, slot)) {
            battle->PlaceUnit(My(), C, slot);
        }
    }
    EXPECT_FLOAT_EQ(effects->SystemEffect_U_Field_Copy(Record(SystemEffectType::U_Field_Copy, 2, 1), targets),
                    0.3f);
    // A list without a unit leaves nothing to copy, which also gives the short wait.
    SystemEffect::UnitList sidesOnly{&My()};
    EXPECT_FLOAT_EQ(
        effects->SystemEffect_U_Field_Copy(Record(SystemEffectType::U_Field_Copy, 1, 1), sidesOnly), 0.3f);
}

// The Immortal buff does not hold the unit's hit points above 0. The player side is a target as
// well: it gets the aura and the icon, but keeps its 30 hit points.
TEST_F(SystemEffectFieldTest, GraveBringsEvenAnImmortalUnitToZeroAndShowsAtEveryTarget) {
    BoardUnitBase& unit = battle->PlaceUnit(Other(), A, 2);
    unit.runtimeCard->statManager->AddBuff(
        StatType::Immortal, Duelframe::Modifier(1, 0, Record(SystemEffectType::U_Immortal)), nullptr, true);
    const RuntimeCardPtr user = battle->MakeCard(My(), M);
    SystemEffect::UnitList targets{&unit, &Other()};
    EXPECT_FLOAT_EQ(effects->SystemEffect_U_Grave(Record(SystemEffectType::U_Grave), user, targets), 0.5f);
    EXPECT_EQ(unit.runtimeCard->statManager->GetStatValue(StatType::HP), 0);
    EXPECT_EQ(Other().statManager->GetHp(), 30);
    EXPECT_EQ(TakeLines(),
              (Lines{"AURA_RED@other/2", "icon:U_Grave@other/2", "AURA_RED@other", "icon:U_Grave@other"}));
}

}  // namespace
