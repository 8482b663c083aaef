/*
 * Exercises the scheduler that decides which unit or side acts next. Objects enter through
 * AddTurnBaseObjet, ResetUsedTurn gives a team its turns back, UpdateCurrentTurn picks the fastest
 * living object of a team with a turn left, and UsedTurn spends that turn. UpdateNextTurn builds
 * on this and passes play to the other team once the attacking one has no unused turn. Init
 * empties the registrations, which is why tests that loop over cases call it first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/Player.h"
#include "battle/PlayerInfo.h"
#include "battle/UnitBaseManager.h"
#include "tests/battle/BattleTestHelpers.h"
#include "tests/battle/BattleTestTables.h"
#include "tests/battle/TestTurnObjects.h"
#include "tests/support/EngineFixture.h"

using battle_test::MakeBoardUnit;
using battle_test::MakeTurnObject;
using battle_test::TestBoardUnit;
using battle_test::TestTurnObject;

namespace {

constexpr std::int64_t kQuickUnit = 10;
constexpr std::int64_t kSlowUnit = 11;

// Gives a test one scheduler, one card owner and the two unit cards. The tables sit in an optional
// so that their lifetime lies inside the engine's: they are created after the engine fixture is up
// and released before it goes down.
class UnitBaseManagerTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        tables.emplace();
        tables->AddCard(kQuickUnit, CardType::unit, 1, 2, 3, 5, 1);
        // The two rows differ only in the last argument. With 0 the unit falls asleep when its
        // team's turns are reset, with 1 it can act at once.
        tables->AddCard(kSlowUnit, CardType::unit, 1, 2, 3, 5, 0);
        scheduler.Init(nullptr, 1);
    }
    void TearDown() override {
        tables.reset();
        EngineFixture::TearDown();
    }

    // Registers a board unit with the given agility. The agility is written to the card's stat,
    // and MakeBoardUnit hands the unit that same stat manager, so it becomes the unit's turn
    // speed. The card index needs a row in the tables, or the scheduler ignores the unit.
    TestBoardUnit& Unit(const char* name, bool team, std::int64_t cardIndex, std::int32_t agility) {
        auto card = RuntimeCard::Create();
        card->SetInfo(cardIndex, 1, owner);
        card->GetStatManager().GetStat(StatType::AGI)->SetBaseValue(agility);
        TestBoardUnit& unit = MakeBoardUnit(name, team, card);
        scheduler.AddTurnBaseObjet(unit);
        return unit;
    }

    // Picks actors of the team until none is left, each using its turn.
    std::vector<UnitBase*> PlayRound(bool team) {
        std::vector<UnitBase*> order;
        // Ends when the scheduler returns null. UsedTurn in the body is what makes progress:
        // without it the same actor would be picked again and the loop would not end.
        while (UnitBase* actor = scheduler.UpdateCurrentTurn(team)) {
            order.push_back(actor);
            actor->UsedTurn();
        }
        return order;
    }

    std::optional<BattleTestTables> tables;
    std::shared_ptr<Duelframe::PlayerInfo> owner = std::make_shared<Duelframe::PlayerInfo>();
    UnitBaseManager scheduler;
};

// Turns go by descending agility, and ties keep registration order. For agilities 1, 2, 3, 3, 2
// the two 3s at positions 2 and 3 act first, then the 2s at 1 and 4, then position 0.
TEST_F(UnitBaseManagerTest, FastestActsFirstAndEqualAgilityKeepsRegistrationOrder) {
    struct Case {
        std::vector<std::int32_t> agilities;  // in registration order
        std::vector<int> expectedOrder;       // registration positions
    };
    const Case cases[] = {
        {{5, 5, 3}, {0, 1, 2}},
        {{3, 5, 5}, {1, 2, 0}},
        {{1, 2, 3, 3, 2}, {2, 3, 1, 4, 0}},
        {{4, 4, 4, 4}, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        // Drops the previous case's objects, which would otherwise take turns in this round too.
        scheduler.Init(nullptr, 1);
        std::vector<UnitBase*> registered;
        for (const std::int32_t agility : c.agilities) {
            auto& object = MakeTurnObject<TestTurnObject>("object", true, agility);
            scheduler.AddTurnBaseObjet(object);
            registered.push_back(&object);
        }
        scheduler.ResetUsedTurn(true, false);
        std::vector<UnitBase*> expected;
        for (const int position : c.expectedOrder) {
            expected.push_back(registered[position]);
        }
        EXPECT_EQ(PlayRound(true), expected);
        // The last, failed pick also clears the current actor, so no stale pointer to the final
        // unit remains.
        EXPECT_EQ(scheduler.GetCurrentTurnBase(), nullptr);
        EXPECT_TRUE(scheduler.checkAllZeroTurnValue(true));
    }
}

// Follows one team through its round and the start of the next. The side object takes its turn in
// the same queue as the units, here last because its agility is 3 against 5.
TEST_F(UnitBaseManagerTest, UnitsAndSideOfATeamTakeTurnsAcrossTheFlip) {
    TestBoardUnit& first = Unit("first", true, kQuickUnit, 5);
    TestBoardUnit& second = Unit("second", true, kQuickUnit, 5);
    auto& side = MakeTurnObject<TestTurnObject>("side", true, 3);
    scheduler.AddTurnBaseObjet(side);
    auto& enemy = MakeTurnObject<TestTurnObject>("enemy", false, 1);
    scheduler.AddTurnBaseObjet(enemy);
    scheduler.ResetUsedTurn(true, false);

    EXPECT_EQ(PlayRound(true), (std::vector<UnitBase*>{&first, &second, &side}));
    // The team's round is over: its units spend their round-end buffs, the other team's flags clear.
    first.statManager->AddBuff(
        StatType::ATK, battle_test::MakeModifier(1, 1, true, BuffDecreaseTimingType::End_Turn_Player_AllUnit),
        nullptr, true);
    // The buff added above has a single turn, so one pass of the round-end timing removes it.
    scheduler.EndTurnTeamBuffDecreaseTiming(true);
    EXPECT_EQ(first.statManager->GetBuffCount(true, true), 0);
    EXPECT_GE(first.buffRedraws, 1);
    EXPECT_FALSE(first.mOnlyAttackUnit);
    EXPECT_FALSE(second.mOnlyAttackUnit);
    enemy.UsedTurn();
    // With the second argument false only the named team gets its turns back: the enemy can act
    // again while the first team's turns stay used.
    scheduler.ResetUsedTurn(false, false);
    EXPECT_EQ(scheduler.UpdateCurrentTurn(false), &enemy);
    EXPECT_TRUE(first.usedCurrentRoundTurn);  // the other team keeps its flags

    // With the second argument true the reset reaches the other team as well, so the first unit
    // can be picked again.
    scheduler.ResetUsedTurn(false, true);
    EXPECT_TRUE(first.afterAttackShown);
    EXPECT_EQ(scheduler.UpdateCurrentTurn(true), &first);
}

// Compares the two ways a team can lack an actor. If its turns are used up or its remaining unit
// sleeps, the other team takes over with its fastest unit, agility 7 before 4. If a dead unit
// still has an unused turn, nobody acts and the team stays the same until that unit is removed.
TEST_F(UnitBaseManagerTest, NextTurnGoesToTheOtherTeamOnlyOnceNothingOfTheAttackingTeamIsLeft) {
    enum class Second { Waiting, Used, Dead, Asleep };
    struct Case {
        const char* name;
        bool firstUsed;
        Second second;
        const char* expectedActor;  // nullptr: nobody can act
        bool expectedTeam;
    };
    const Case cases[] = {
        {"the fastest waiting unit acts", false, Second::Waiting, "first", true},
        {"then the next one", true, Second::Waiting, "second", true},
        {"a used-up team hands over", true, Second::Used, "enemyFast", false},
        {"a sleeper does not hold the round", true, Second::Asleep, "enemyFast", false},
        {"a dead unit's unused turn holds it", true, Second::Dead, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scheduler.Init(nullptr, 1);
        TestBoardUnit& first = Unit("first", true, kQuickUnit, 5);
        // The sleeping case needs no extra step: the slow card makes the reset below put this unit
        // to sleep and count its turn as used.
        TestBoardUnit& second = Unit("second", true, c.second == Second::Asleep ? kSlowUnit : kQuickUnit, 3);
        TestBoardUnit& enemySlow = Unit("enemySlow", false, kQuickUnit, 4);
        TestBoardUnit& enemyFast = Unit("enemyFast", false, kQuickUnit, 7);
        scheduler.ResetUsedTurn(true, false);
        // Shows whether the round was closed: it lasts one round end, so it is gone after a
        // handover and still there otherwise.
        first.statManager->AddBuff(
            StatType::ATK,
            battle_test::MakeModifier(1, 1, true, BuffDecreaseTimingType::End_Turn_Player_AllUnit), nullptr,
            true);
        if (c.firstUsed) {
            first.UsedTurn();
        }
        if (c.second == Second::Used) {
            second.UsedTurn();
        } else if (c.second == Second::Dead) {
            // Marks the unit dead without spending its turn or removing it from the scheduler, the
            // combination that blocks the handover.
            second.MarkDead();
        }
        // The other team has played its round: handing over must give its turns back.
        enemySlow.UsedTurn();
        enemyFast.UsedTurn();
        // Cleared so that a true value further down can only come from the handover's own reset.
        enemyFast.afterAttackShown = false;

        // UpdateNextTurn takes the team by reference and flips it on a handover, so the caller
        // reads from it whose turn it is.
        bool team = true;
        UnitBase* actor = scheduler.UpdateNextTurn(team);

        // Actors are compared by name because the case table is written before the units exist.
        EXPECT_EQ(actor ? actor->GetGameObject().GetName() : "nobody",
                  c.expectedActor ? c.expectedActor : "nobody");
        EXPECT_EQ(scheduler.GetCurrentTurnBase(), actor);
        EXPECT_EQ(team, c.expectedTeam);
        const bool handedOver = c.expectedTeam != true;
        // Only a finished round spends its units' round-end buffs, and only the new team gets its turns back.
        EXPECT_EQ(first.statManager->GetBuffCount(true, true), handedOver ? 0 : 1);
        EXPECT_EQ(enemySlow.usedCurrentRoundTurn, !handedOver);
        EXPECT_EQ(enemyFast.afterAttackShown, handedOver);
        EXPECT_EQ(first.usedCurrentRoundTurn, c.firstUsed);
    }
}

// Resetting the team's turns puts a unit without quick action to sleep and marks its turn as used.
// The slow unit is therefore passed over although its agility is 9 against 1.
TEST_F(UnitBaseManagerTest, UnitWithoutQuickActionSleepsUnlessQuick) {
    TestBoardUnit& slow = Unit("slow", true, kSlowUnit, 9);
    TestBoardUnit& quick = Unit("quick", true, kQuickUnit, 1);
    scheduler.ResetUsedTurn(true, false);
    EXPECT_EQ(slow.sleepBuffs, 1);
    EXPECT_EQ(quick.sleepBuffs, 0);
    EXPECT_TRUE(slow.GetSleep());
    EXPECT_TRUE(slow.GetUsedCurrentRoundTurn());

    EXPECT_EQ(PlayRound(true), std::vector<UnitBase*>{&quick});
    EXPECT_TRUE(scheduler.checkAllZeroTurnValue(true));  // the sleeper does not hold up the flip

    // A Quick stat of 1 overrides the card's missing quick action: after the next reset the unit
    // is awake, and its agility puts it first.
    battle_test::AddPlainStat(*slow.statManager, StatType::Quick, 1);
    scheduler.ResetUsedTurn(true, false);
    EXPECT_FALSE(slow.GetSleep());
    EXPECT_EQ(scheduler.UpdateCurrentTurn(true), &slow);
}

// Picking an actor and closing the round treat the dead differently. The dead object is passed
// over despite its agility of 9, but its unused turn keeps checkAllZeroTurnValue false until it is
// removed from the scheduler.
TEST_F(UnitBaseManagerTest, DeadObjectsAreSkippedButStillHoldTheRound) {
    auto& alive = MakeTurnObject<TestTurnObject>("alive", true, 1);
    auto& dead = MakeTurnObject<TestTurnObject>("dead", true, 9);
    scheduler.AddTurnBaseObjet(alive);
    scheduler.AddTurnBaseObjet(dead);
    scheduler.ResetUsedTurn(true, false);
    EXPECT_TRUE(dead.MarkDead());
    // MarkDead returns true only for the call that kills, so a caller can run death handling once.
    EXPECT_FALSE(dead.MarkDead());
    EXPECT_EQ(PlayRound(true), std::vector<UnitBase*>{&alive});
    EXPECT_FALSE(scheduler.checkAllZeroTurnValue(true));
    scheduler.RemoveTurnBaseObject(dead);
    EXPECT_TRUE(scheduler.checkAllZeroTurnValue(true));
}

TEST_F(UnitBaseManagerTest, EachTeamActsInItsOwnRegistrationOrderAndARemovedObjectNoLongerActs) {
    // The teams register interleaved, as units are summoned on both sides.
    auto& localFast = MakeTurnObject<TestTurnObject>("localFast", true, 5);
    auto& otherSlow = MakeTurnObject<TestTurnObject>("otherSlow", false, 2);
    // Both removed objects have agility 9, the highest of their team, so either would act first if
    // its removal had failed.
    auto& localGone = MakeTurnObject<TestTurnObject>("localGone", true, 9);
    auto& otherGone = MakeTurnObject<TestTurnObject>("otherGone", false, 9);
    auto& localSlow = MakeTurnObject<TestTurnObject>("localSlow", true, 5);
    auto& otherFast = MakeTurnObject<TestTurnObject>("otherFast", false, 4);
    // The casts give the braced list a single element type; mixed pointer types would not deduce.
    for (UnitBase* object : {static_cast<UnitBase*>(&localFast), static_cast<UnitBase*>(&otherSlow),
                             static_cast<UnitBase*>(&localGone), static_cast<UnitBase*>(&otherGone),
                             static_cast<UnitBase*>(&localSlow), static_cast<UnitBase*>(&otherFast)}) {
        scheduler.AddTurnBaseObjet(*object);
    }
    scheduler.RemoveTurnBaseObject(localGone);
    scheduler.RemoveTurnBaseObject(otherGone);
    scheduler.ResetUsedTurn(true, false);

    EXPECT_EQ(PlayRound(true), (std::vector<UnitBase*>{&localFast, &localSlow}));
    // The other team was not part of the reset above, yet it can play: a newly registered object
    // starts with its turn unused.
    EXPECT_EQ(PlayRound(false), (std::vector<UnitBase*>{&otherFast, &otherSlow}));
    // Handing the round over gives back only the registered objects' turns.
    bool team = true;
    // Both teams have used their turns here. The local team has nobody left, so the call flips the
    // team, gives the other one its turns back and picks agility 4 before 2.
    EXPECT_EQ(scheduler.UpdateNextTurn(team), &otherFast);
    EXPECT_FALSE(team);

    // A new battle's scheduler starts with nobody of either team.
    scheduler.Init(nullptr, 1);
    scheduler.ResetUsedTurn(true, false);
    for (const bool each : {true, false}) {
        // A separate variable is needed because UpdateNextTurn may change its argument. With
        // nobody registered it returns null for either team.
        bool attacking = each;
        EXPECT_EQ(scheduler.UpdateNextTurn(attacking), nullptr);
    }
}

TEST_F(UnitBaseManagerTest, UnitOfACardWithoutRowIsNeverRegistered) {
    auto card = RuntimeCard::Create();
    // The index is set directly and has no row in the tables. Registration then does nothing and
    // reports nothing, so such a unit would not get a turn.
    card->cardIndex = 4242;
    TestBoardUnit& unit = MakeBoardUnit("rowless", true, card);
    scheduler.AddTurnBaseObjet(unit);
    EXPECT_TRUE(scheduler.GetUnitBaseObjects().empty());
}

TEST_F(UnitBaseManagerTest, RandomSeedIndexStepsAndWrapsAt200) {
    // The index stays within 0 to 199: 198 still steps to 199, and 199 goes back to 0. Init sets
    // the starting index; a scheduler without Init starts at 1.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{1, 2}, {198, 199}, {199, 0}, {0, 1}};
    for (const auto& [from, to] : cases) {
        scheduler.Init(nullptr, from);
        scheduler.UpdateRandomSeed();
        EXPECT_EQ(scheduler.GetCurrentRandomSeedIndex(), to) << from;
    }
    UnitBaseManager fresh;
    EXPECT_EQ(fresh.GetCurrentRandomSeedIndex(), 1);
}

// The total covers both teams, since the odd share 33 goes to the other team. It has to be summed
// in 64 bits: 33 + 24 + 0 + 5000000000 = 5000000057 does not fit in 32.
TEST_F(UnitBaseManagerTest, SyncValueSumsEveryRegisteredObject) {
    std::int64_t expected = 0;
    for (const std::int64_t share :
         {std::int64_t{33}, std::int64_t{24}, std::int64_t{0}, std::int64_t{5000000000}}) {
        auto& object = MakeTurnObject<TestTurnObject>("object", share % 2 == 0, 1);
        object.syncData = share;
        scheduler.AddTurnBaseObjet(object);
        expected += share;
    }
    EXPECT_EQ(scheduler.GetAllUnitSyncData(), expected);
}

TEST_F(UnitBaseManagerTest, TargetMarkerStartsHiddenAndItsClickReachesTheDriver) {
    UnitBase* clicked = nullptr;
    // The handler captures a local by reference, so it may only run while this test's scope is
    // alive.
    scheduler.Init([&clicked](UnitBase& object) { clicked = &object; }, 1);
    engine::GameObject& root = engine::GameObject::Create("unit");
    engine::GameObject& markerObject = engine::GameObject::Create("marker", &root);
    // The marker is placed under the root before the turn object is added, so that the object
    // finds it and hides it at once, as checked below.
    auto& marker = markerObject.AddComponent<TargetPointBase>();
    auto& object = root.AddComponent<TestTurnObject>();
    EXPECT_FALSE(markerObject.IsActiveSelf());

    scheduler.AddTurnBaseObjet(object);
    object.SetTargetHighlightingEnabled(true);
    EXPECT_TRUE(markerObject.IsActiveSelf());
    // Registration has connected the marker's click to the handler given to Init. An unset handler
    // must stop the test here, before the call.
    ASSERT_TRUE(marker.clickTargetPoint);
    marker.clickTargetPoint();
    EXPECT_EQ(clicked, &object);
    scheduler.AllDisbleTargetClickUI();
    EXPECT_FALSE(markerObject.IsActiveSelf());
}

// Being on the local team is not enough: while the faster unit is the current actor the answer is
// false, and it becomes true only when the local Player object itself is picked.
TEST_F(UnitBaseManagerTest, CurrentTurnIsTheLocalSidesOnlyForItsOwnSide) {
    auto& local = engine::GameObject::Create("local").AddComponent<Duelframe::Player>();
    local.playerInfo->isMyteam = true;
    local.SetInfo(true, 1, static_cast<std::int32_t>(BattleTestTables::kAvatar), {}, 1000);
    auto& unit = MakeTurnObject<TestTurnObject>("unit", true, 9);
    scheduler.AddTurnBaseObjet(local);
    scheduler.AddTurnBaseObjet(unit);
    scheduler.ResetUsedTurn(true, false);
    scheduler.UpdateCurrentTurn(true);
    EXPECT_FALSE(scheduler.CheckIsCurrentMyPlayerTurn());
    unit.UsedTurn();
    EXPECT_EQ(scheduler.UpdateCurrentTurn(true), &local);
    EXPECT_TRUE(scheduler.CheckIsCurrentMyPlayerTurn());
}

}  // namespace
