#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <utility>

#include "battle/BoardSlotRegistry.h"
#include "battle/RandomSyncReader.h"
#include "engine/core/Object.h"
#include "tests/battle/effects/EffectTestBattle.h"

using effect_test::EffectTestBattle;

namespace {

class BoardSlotRegistryTest : public effect_test::EffectFixture {
protected:
    BoardSlotRegistry& Slots() { return battle->mSlots; }
    // The random-sync row that an empty-slot choice with this offset reads.
    static std::int32_t RowFor(std::int32_t offset) { return offset + EffectTestBattle::kSeedIndex + 1; }
};

TEST_F(BoardSlotRegistryTest, RandomValueIndexesTheEmptySlotsInListOrder) {
    battle->PlaceUnit(battle->My(), EffectTestBattle::kUnitA, 1);
    battle->PlaceUnit(battle->My(), EffectTestBattle::kUnitA, 3);
    battle->rules.SetRandomRate(RowFor(0), 7);   // empty: 2, 4, 5; 7 mod 3 = 1
    battle->rules.SetRandomRate(RowFor(1), 12);  // 12 mod 3 = 0

    const BoardSlot* chosen = Slots().FindRandomEmptySpawnPoint(true, 0);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->unitSlot, 4);
    EXPECT_TRUE(chosen->bIsMyTeam);
    EXPECT_EQ(Slots().FindRandomEmptySpawnPoint(true, 1)->unitSlot, 2);
    // The other team's slots are all empty: 7 mod 5.
    EXPECT_EQ(Slots().FindRandomEmptySpawnPoint(false, 0)->unitSlot, 3);
}

TEST_F(BoardSlotRegistryTest, AFullBoardHasNoEmptySlotAndAFreedOrDestroyedUnitsSlotIsEmptyAgain) {
    for (std::int32_t slot = 1; slot <= 5; ++slot) {
        battle->PlaceUnit(battle->Other(), EffectTestBattle::kUnitA, slot);
    }
    EXPECT_EQ(Slots().FindRandomEmptySpawnPoint(false, 0), nullptr);

    Slots().RemoveUnitBaseOnSpawnPoint(*battle->UnitOnSlot(false, 2));
    ASSERT_NE(Slots().FindRandomEmptySpawnPoint(false, 0), nullptr);
    EXPECT_EQ(Slots().FindRandomEmptySpawnPoint(false, 0)->unitSlot, 2);

    engine::Destroy(&battle->UnitOnSlot(false, 4)->GetGameObject());
    StepFrames(1);
    battle->rules.SetRandomRate(RowFor(0), 1);
    EXPECT_EQ(Slots().FindRandomEmptySpawnPoint(false, 0)->unitSlot, 4);
}

TEST_F(BoardSlotRegistryTest, SlotNumbersAreReadPerTeam) {
    BoardUnitBase& mine = battle->PlaceUnit(battle->My(), EffectTestBattle::kUnitA, 3);
    EXPECT_EQ(Slots().FindUnitTouchPointIndex(true, &mine), 3);
    EXPECT_EQ(Slots().FindUnitTouchPointIndex(false, &mine), 0);
    EXPECT_EQ(Slots().FindUnitTouchPointIndex(true, nullptr), 0);
    // A side stands on its player slot, which has no slot number.
    EXPECT_EQ(Slots().FindUnitTouchPointIndex(true, &battle->My()), 0);

    BoardSlot* place = Slots().FindUnitTouchPoint(true, 3);
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(Slots().FindUnitTouchPointIndex(*place), 3);
    EXPECT_EQ(place->currentOnUnitBaseObject.Get(), &mine);
    EXPECT_EQ(Slots().FindUnitTouchPoint(true, 0), nullptr);
    EXPECT_EQ(Slots().FindUnitTouchPoint(false, 6), nullptr);
    EXPECT_EQ(Slots().FindUnitTouchPointIndex(
                  *Slots().FindTouchPoint(InGameTouchPointAreaType::Board_Zone, true, 0)),
              0);
}

// A layout need not add a team's places together or in number order: the look-ups by team still read only
// that team's places, in the order they were added, and an empty player place is an empty place too.
TEST_F(BoardSlotRegistryTest, ATeamsPlacesAreReadInTheOrderAddedWhereverTheyStand) {
    using A = InGameTouchPointAreaType;
    BoardSlotRegistry slots(battle->GetRandomSync());
    slots.AddTouchPoint({false, 2, A::Unit_Slot, nullptr});
    slots.AddTouchPoint({true, 2, A::Unit_Slot, nullptr});
    slots.AddTouchPoint({true, 0, A::Board_Zone, nullptr});
    slots.AddTouchPoint({false, 0, A::Player_Slot, nullptr});
    slots.AddTouchPoint({true, 1, A::Unit_Slot, nullptr});
    slots.AddTouchPoint({false, 1, A::Unit_Slot, nullptr});
    slots.AddTouchPoint({false, 1, A::Unit_Slot, nullptr});
    const std::span<BoardSlot> places = slots.GetUnitTouchPoints();
    ASSERT_EQ(places.size(), 6u);

    // Of two places with one number, the first added is the one found.
    ASSERT_EQ(slots.FindUnitTouchPoint(false, 1), &places[4]);
    EXPECT_EQ(slots.FindUnitTouchPoint(true, 2), &places[1]);
    EXPECT_EQ(slots.FindUnitTouchPoint(true, 3), nullptr);
    BoardUnitBase& unit = battle->PlaceUnit(battle->Other(), EffectTestBattle::kUnitA, 1);
    slots.SetUnitBaseOnSpawnPoint(places[4], unit);
    EXPECT_EQ(slots.FindUnitTouchPointIndex(false, &unit), 1);
    EXPECT_EQ(slots.FindUnitTouchPointIndex(true, &unit), 0);

    struct Case {
        bool team;
        std::int32_t rate;
        std::size_t expected;
    };
    // Empty: the other team's places 0, 2 (its player place) and 5; mine 1 and 3.
    const Case cases[] = {{false, 0, 0}, {false, 1, 2}, {false, 5, 5}, {true, 2, 1}, {true, 3, 3}};
    for (const Case& c : cases) {
        battle->rules.SetRandomRate(RowFor(0), c.rate);
        EXPECT_EQ(slots.FindRandomEmptySpawnPoint(c.team, 0), &places[c.expected]) << c.team << " " << c.rate;
    }
}

// The standard layout fills the room it made, so one more place moves the list: every look-up must follow
// it, for the places added before and after, and for what stands on them.
TEST_F(BoardSlotRegistryTest, APlaceAddedAfterTheStandardLayoutMovesNoLookUpOffTheList) {
    using A = InGameTouchPointAreaType;
    BoardUnitBase& unit = battle->PlaceUnit(battle->My(), EffectTestBattle::kUnitA, 2);
    const BoardSlot& added = Slots().AddTouchPoint({true, 6, A::Unit_Slot, nullptr});
    const std::span<BoardSlot> places = Slots().GetUnitTouchPoints();
    ASSERT_EQ(&added, &places.back());
    // Read off the list itself.
    const auto placeOf = [&places](bool team, std::int32_t slot) {
        return &*std::find_if(places.begin(), places.end(), [&](const BoardSlot& place) {
            return place.eTouchPointAreaType == A::Unit_Slot && place.bIsMyTeam == team &&
                   place.unitSlot == slot;
        });
    };

    EXPECT_EQ(Slots().FindUnitTouchPointIndex(true, &unit), 2);
    for (const auto& [team, slot] : {std::pair{true, 1}, {true, 4}, {true, 6}, {false, 3}}) {
        EXPECT_EQ(Slots().FindUnitTouchPoint(team, slot), placeOf(team, slot)) << team << " " << slot;
    }
    // Moved on the list itself, so that a look-up still reading the old one would miss it.
    Slots().RemoveUnitBaseOnSpawnPoint(unit);
    Slots().SetUnitBaseOnSpawnPoint(*placeOf(true, 4), unit);
    EXPECT_EQ(Slots().FindUnitTouchPointIndex(true, &unit), 4);

    // Empty: mine 1, 2, 3, 5 and the new 6 after my player place; all five of the other team's.
    battle->rules.SetRandomRate(RowFor(0), 4);
    EXPECT_EQ(Slots().FindRandomEmptySpawnPoint(true, 0), &places.back());
    EXPECT_EQ(Slots().FindRandomEmptySpawnPoint(false, 0), placeOf(false, 5));
}

TEST_F(BoardSlotRegistryTest, FindTouchPointByAreaType) {
    struct Case {
        InGameTouchPointAreaType type;
        bool team;
        std::int32_t slot;
        InGameTouchPointAreaType expectedType;
        bool expectedTeam;
    };
    using A = InGameTouchPointAreaType;
    const Case cases[] = {
        {A::Unit_Slot, false, 2, A::Unit_Slot, false},
        {A::Player_Slot, false, 0, A::Player_Slot, false},
        {A::Board_Zone, true, 0, A::Board_Zone, true},
        {A::AllField, false, 0, A::AllField, true},  // the first whole-field place, whatever the team
        {static_cast<A>(0), false, 0, A::AllField, true},
    };
    for (const Case& c : cases) {
        const BoardSlot* found = Slots().FindTouchPoint(c.type, c.team, c.slot);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->eTouchPointAreaType, c.expectedType);
        EXPECT_EQ(found->bIsMyTeam, c.expectedTeam);
    }
    EXPECT_EQ(Slots().FindTouchPoint(A::Player_Slot, true, 0)->currentOnUnitBaseObject.Get(), &battle->My());
}

TEST_F(BoardSlotRegistryTest, RandomSyncReaderPicksTheRowAndColumnWithoutMovingTheIndex) {
    const RandomSyncReader& random = battle->GetRandomSync();
    struct Case {
        RandomSeedType type;
        std::int32_t offset;
        std::int32_t attackerOffset;
        std::int32_t expected;
    };
    const Case cases[] = {
        {RandomSeedType::Basic, 0, 0, 11},      {RandomSeedType::Skill_s1, 2, 3, 16},
        {RandomSeedType::Skill_p1, 0, 0, 11},   {RandomSeedType::Skill_a1, 5, 0, 1016},
        {RandomSeedType::Skill_a2, 5, 0, 2016}, {RandomSeedType::Basic, 189, 0, 200},
        {RandomSeedType::Basic, 190, 0, 1},     {RandomSeedType::Basic, 95, 200, 106},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(random.GetRandomSeedValue(c.type, c.offset, c.attackerOffset), c.expected)
            << static_cast<int>(c.type) << " " << c.offset;
        EXPECT_EQ(random.GetRandomSeedValue(c.type, c.offset, c.attackerOffset), c.expected);
    }
    battle->turns.UpdateRandomSeed();
    EXPECT_EQ(random.GetRandomSeedValue(RandomSeedType::Basic, 0, 0), 12);

    RandomSyncReader tutorial(battle->turns, true);
    EXPECT_EQ(tutorial.GetRandomSeedValue(RandomSeedType::Skill_a1, 4, 4), RandomSyncReader::kTutorialValue);
}

}  // namespace
