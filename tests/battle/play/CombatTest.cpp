/*
 * Tests blows between units and against a side, summons, copies and the ways a unit leaves the
 * board, mostly by calling the side's methods directly and reading the result at once. A fight is
 * run twice with the same arguments, first as a prediction that must leave the state alone and
 * then for real. Stats are set by hand, so each outcome follows from the numbers in the test. Only
 * the delayed summon of copies needs the clock to be stepped after the local turn has begun.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "battle/Player.h"
#include "battle/Stat.h"
#include "tests/battle/RecordingFeedback.h"
#include "tests/battle/TestTurnObjects.h"
#include "tests/battle/play/PlayTestFixture.h"

using namespace play_test;

namespace {

constexpr std::int32_t kImmortalBlockEffect = 100404;

// Not every unit carries every stat. One that exists gets a new base value, and one that is absent
// is added, so the tests can set Deadly_Attack, Immortal or Counter on any card.
void SetStat(StatManager& stats, StatType type, std::int32_t value) {
    if (Duelframe::StatPtr stat = stats.GetStat(type)) {
        stat->SetBaseValue(value);
    } else {
        battle_test::AddPlainStat(stats, type, value);
    }
}

struct FightCase {
    const char* name;
    std::int32_t attackerAtk;
    std::int32_t attackerHp;
    std::int32_t attackerDeadly;
    std::int32_t attackerImmortal;
    std::int32_t targetAtk;
    std::int32_t targetHp;
    std::int32_t targetImmortal;
    std::int32_t targetCounter;
    // What the prediction returns: whether the target would die. It is listed apart from died, the
    // result of the applied blow, though the two agree in each case below.
    bool predicted;
    bool died;
    std::int32_t attackerHpAfter;
    // Read only when the target survives; after a kill the test looks at the card's reset stats
    // instead.
    std::int32_t targetHpAfter;
    // Whether FightCreature hands back a positive wait, as it does when an immortal block or a
    // counter takes part.
    bool defenderBuffWait;
    bool targetBlocks;    // shows the immortal block on the struck unit
    bool attackerBlocks;  // and on the attacker, against the counter blow
};

class FightCreatureTest : public PlayFixture, public ::testing::WithParamInterface<FightCase> {};

TEST_P(FightCreatureTest, PredictsAndAppliesTheBlow) {
    const FightCase& c = GetParam();
    EnterLocalTurn();
    BoardUnit& attacker = PlaceUnit(Local(), kShieldBearer, 1);
    BoardUnit& target = PlaceUnit(Computer(), kShieldBearer, 1);
    // Kept apart from the unit so that the grave and the card's stats can be checked after the
    // unit has left the board.
    const RuntimeCardPtr targetCard = target.runtimeCard;
    // Both units go through the same five settings. The attacker's counter and the target's deadly
    // stat have no column in the table and are fixed at 0.
    for (auto [unit, atk, hp, deadly, immortal, counter] :
         {std::tuple{&attacker, c.attackerAtk, c.attackerHp, c.attackerDeadly, c.attackerImmortal, 0},
          std::tuple{&target, c.targetAtk, c.targetHp, 0, c.targetImmortal, c.targetCounter}}) {
        SetStat(*unit->statManager, StatType::ATK, atk);
        SetStat(*unit->statManager, StatType::HP, hp);
        SetStat(*unit->statManager, StatType::Deadly_Attack, deadly);
        SetStat(*unit->statManager, StatType::Immortal, immortal);
        SetStat(*unit->statManager, StatType::Counter, counter);
    }

    // Starts below zero, so a positive value afterwards can only have been written by
    // FightCreature.
    float wait = -1;
    EXPECT_EQ(Local().FightCreature(true, &attacker, &target, wait), c.predicted);
    // Between the two calls, the HP proves that the prediction took nothing.
    EXPECT_EQ(target.statManager->GetHp(), c.targetHp);
    EXPECT_EQ(Local().FightCreature(false, &attacker, &target, wait), c.died);
    EXPECT_EQ(attacker.statManager->GetHp(), c.attackerHpAfter);
    EXPECT_EQ(wait > 0, c.defenderBuffWait);
    // Counts over both calls, so a block shown by the prediction as well as by the blow would give
    // 2 and fail the checks for 1.
    const auto blocksOn = [this](const UnitBase& unit) {
        return std::count(viewLog->unitEffects.begin(), viewLog->unitEffects.end(),
                          std::pair<const UnitBase*, std::int32_t>{&unit, kImmortalBlockEffect});
    };
    EXPECT_EQ(blocksOn(target), c.targetBlocks ? 1 : 0);
    EXPECT_EQ(blocksOn(attacker), c.attackerBlocks ? 1 : 0);
    // Only the applied blow that kills the target shakes the camera.
    EXPECT_EQ(std::count(viewLog->shakes.begin(), viewLog->shakes.end(), InGameCameraShakeType::Dead_Unit),
              c.died ? 1 : 0);
    if (c.died) {
        // Off the board and out of the turn order, its card in the grave with fresh stats.
        EXPECT_TRUE(target.bDead);
        EXPECT_TRUE(Computer().playerBoardCards.empty());
        EXPECT_EQ(Computer().playerGraveyardCards.size(), 1u);
        EXPECT_TRUE(Computer().GetZone(CardZoneType::Dead)->Contains(targetCard.get()));
        // 4 is the shield bearer's own HP. The cases set 5 or 9 on the unit, so reading 4 shows
        // that the card was reset on its way to the grave.
        EXPECT_EQ(targetCard->GetStatManager().GetHp(), 4);
        EXPECT_FALSE(IsTurnObject(target));
        EXPECT_EQ(Slot(InGameTouchPointAreaType::Unit_Slot, false, 1).currentOnUnitBaseObject.Get(), nullptr);
    } else {
        EXPECT_EQ(target.statManager->GetHp(), c.targetHpAfter);
        EXPECT_TRUE(IsTurnObject(target));
    }
}

// ExactKill has 5 attack against 5 HP, and the attacker keeps its 4 HP because a target without
// Counter does not strike back. With Counter the target's 3 attack leaves 4 - 3 = 1, even though
// the target dies from the same exchange. In CounterMissesImmortal the target drops from 5 to 4,
// while the immortal attacker stays at 4 and shows the block itself. DeadlyKillsAnyHp kills 9 HP
// with 1 attack.
INSTANTIATE_TEST_SUITE_P(
    Cases, FightCreatureTest,
    ::testing::Values(
        FightCase{"ExactKill", 5, 4, 0, 0, 1, 5, 0, 0, true, true, 4, 0, false, false, false},
        FightCase{"Survives", 2, 4, 0, 0, 1, 5, 0, 0, false, false, 4, 3, false, false, false},
        FightCase{"DeadlyKillsAnyHp", 1, 4, 1, 0, 1, 9, 0, 0, true, true, 4, 0, false, false, false},
        FightCase{"ImmortalTakesNothing", 9, 4, 0, 0, 1, 5, 1, 0, false, false, 4, 5, true, true, false},
        FightCase{"CounterStrikesBackWhenKilled", 5, 4, 0, 0, 3, 5, 0, 1, true, true, 1, 0, true, false,
                  false},
        FightCase{"CounterMissesImmortal", 1, 4, 0, 1, 3, 5, 0, 1, false, false, 4, 4, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

class CombatTest : public PlayFixture {};

TEST_F(CombatTest, BlowOnASideTakesTheShieldFirst) {
    EnterLocalTurn();
    BoardUnit& attacker = PlaceUnit(Local(), kShieldBearer, 1);
    SetStat(*attacker.statManager, StatType::ATK, 7);
    Duelframe::Player& enemy = Computer();
    enemy.HpStat->SetBaseValue(10);
    enemy.ShieldHpStat->SetBaseValue(5);

    // False because the side would survive; the shield and HP checked further down also show that
    // this call took nothing.
    EXPECT_FALSE(Local().FightPlayer(true, attacker.runtimeCard, &enemy));
    EXPECT_TRUE(viewLog->shakes.empty()) << "a prediction shakes nothing";
    Local().FightPlayer(false, attacker.runtimeCard, &enemy);
    EXPECT_EQ(viewLog->shakes, std::vector<InGameCameraShakeType>{InGameCameraShakeType::PlayerAttack});
    // Of the 7 damage the shield absorbs its whole 5, and the remaining 2 come off the HP: 10 - 2
    // = 8.
    EXPECT_EQ(enemy.ShieldHpStat->GetEffectiveValue(), 0);
    EXPECT_EQ(enemy.HpStat->GetEffectiveValue(), 8);
}

TEST_F(CombatTest, SummonsStopAtAFullBoard) {
    EnterLocalTurn();
    const std::int32_t slotMax = BattleTables::GetSystemConf().slotMax;
    // Leaves exactly two slots free, so the request for three units below can be met only in part.
    for (std::int32_t slot = 1; slot <= slotMax - 2; ++slot) {
        PlaceUnit(Local(), kScout, slot);
    }
    // The return value is the number of units really placed, not the number asked for.
    EXPECT_EQ(Local().SummonUnit(nullptr, kScout, 3), 2);
    EXPECT_EQ(static_cast<std::int32_t>(Local().playerBoardCards.size()), slotMax);
    EXPECT_EQ(Local().SummonUnit(nullptr, kFireBolt, 1), 0);
    // Repeated on an empty board, where lack of room can't be the reason: a magic card summons
    // nothing at all.
    EXPECT_EQ(Computer().SummonUnit(nullptr, kFireBolt, 1), 0);
    EXPECT_TRUE(Computer().playerBoardCards.empty());
}

TEST_F(CombatTest, QuestsCountEachUnitSummonedWithALocalCard) {
    EnterLocalTurn();
    RecordingFeedback feedback;
    const RuntimeCardPtr localCard = AddToHand(Local(), kScout);
    const RuntimeCardPtr computerCard = AddToHand(Computer(), kScout);

    EXPECT_EQ(Computer().SummonUnit(computerCard, kScout, 1), 1);  // the other side's card: not counted
    EXPECT_EQ(Local().SummonUnit(nullptr, kScout, 1), 1);          // no card: not counted
    EXPECT_EQ(Local().SummonUnit(localCard, kScout, 2), 2);        // counted once a unit

    const std::int64_t baseId = localCard->Row()->table.baseId;
    // Two entries of amount 1, not one entry of amount 2: the summon of two units reports each of
    // them. The other two summons succeed as well but leave no entry.
    ASSERT_EQ(feedback.quests.size(), 2u);
    for (const RecordingFeedback::Quest& quest : feedback.quests) {
        EXPECT_EQ(quest.type, QuestSubType::summon);
        EXPECT_EQ(quest.value1, baseId);
        EXPECT_EQ(quest.amount, 1);
    }
}

TEST_F(CombatTest, CopiesKeepTheirStatsAndStopAtAFullBoard) {
    EnterLocalTurn();
    const std::int32_t slotMax = BattleTables::GetSystemConf().slotMax;
    // Fills every slot but one, so of the three copies only the first finds a place.
    for (std::int32_t slot = 1; slot < slotMax; ++slot) {
        PlaceUnit(Local(), kScout, slot);
    }
    BoardUnit& source = PlaceUnit(Computer(), kShieldBearer, 1);
    source.statManager->GetStat(StatType::ATK)->SetBaseValue(7);
    const std::vector<RuntimeCardPtr> copies{source.runtimeCard, source.runtimeCard, source.runtimeCard};

    driver->FromCardsToFieldSummonUnit(Local(), 0.5f, copies);
    // The summon is due after 0.5 s: at 0.4 s the board must be unchanged, and at 0.6 s the copy
    // must be there.
    StepSeconds(0.4);
    EXPECT_EQ(static_cast<std::int32_t>(Local().playerBoardCards.size()), slotMax - 1);
    StepSeconds(0.2);

    ASSERT_EQ(static_cast<std::int32_t>(Local().playerBoardCards.size()), slotMax);
    const BoardUnitBase* copy = Local().playerBoardCards.back().Get();
    // The copy gets a card of its own, owned by the local side although the source belongs to the
    // computer. It carries the changed attack of 7, not the 1 of the card table.
    EXPECT_NE(copy->runtimeCard, source.runtimeCard);
    EXPECT_EQ(copy->statManager->GetAtk(), 7);
    EXPECT_EQ(copy->runtimeCard->GetOwnerPlayer(), Local().playerInfo);
    EXPECT_EQ(Local().GetZone(CardZoneType::Board)->GetNumCards(), slotMax);
}

TEST_F(CombatTest, RoundIsOverForAUnitWhenTheOthersHaveActedOrSleep) {
    EnterLocalTurn();
    BoardUnit& first = PlaceUnit(Local(), kScout, 1);
    // The unit passed in is left out of the question: first has not acted, yet with no other unit
    // on the board the round is over for it.
    EXPECT_TRUE(Local().checkAllBoardUnitUsedTurn(&first));
    BoardUnit& second = PlaceUnit(Local(), kScout, 2);  // asleep on arrival
    EXPECT_TRUE(Local().checkAllBoardUnitUsedTurn(&first));
    battle_test::AddPlainStat(*second.statManager, StatType::Quick, 1);
    // Quick takes away the sleep and the cleared flag says it has not acted. Together they make
    // second a unit that is still to come, so the answer turns to false.
    second.usedCurrentRoundTurn = false;
    EXPECT_FALSE(Local().checkAllBoardUnitUsedTurn(&first));
}

TEST_F(CombatTest, EveryWayOffTheBoardLeavesTheTurnOrder) {
    EnterLocalTurn();
    BoardUnit& killed = PlaceUnit(Local(), kScout, 1);
    BoardUnit& moved = PlaceUnit(Local(), kScout, 2);
    const RuntimeCardPtr movedCard = moved.runtimeCard;
    ASSERT_TRUE(IsTurnObject(killed));
    ASSERT_TRUE(IsTurnObject(moved));

    // Two ways off the board: damage of 10 against 2 HP, and a move to another zone without any
    // death.
    killed.statManager->AddHP(nullptr, -10, SystemEffectType::none);
    moved.MoveToOtherZone();

    for (const BoardUnit* unit : {&killed, &moved}) {
        EXPECT_FALSE(IsTurnObject(*unit));
        EXPECT_EQ(unit->fieldSlotIndex, 0);
        EXPECT_EQ(unit->GetSyncData(), 0);
    }
    // The moved card does not enter the Dead zone, yet playerGraveyardCards counts both units. The
    // two are separate records and must not be taken for one another.
    EXPECT_FALSE(Local().GetZone(CardZoneType::Dead)->Contains(movedCard.get()));
    EXPECT_EQ(Local().playerGraveyardCards.size(), 2u);
    EXPECT_TRUE(Local().playerBoardCards.empty());
    // A second lethal report reaches a unit that is already gone.
    killed.statManager->AddHP(nullptr, -10, SystemEffectType::none);
    // Still 2: the unit must not be buried twice.
    EXPECT_EQ(Local().playerGraveyardCards.size(), 2u);
}

TEST_F(CombatTest, SyncValueCountsStatsTimesSlot) {
    EnterLocalTurn();
    BoardUnit& unit = PlaceUnit(Local(), kScout, 2);  // 1 attack, 2 hit points, 3 agility
    // (1 + 2 + 3) * 2 = 12. Slot 2 is used because in slot 1 the factor would not show in the
    // result.
    EXPECT_EQ(unit.GetSyncData(), (1 + 2 + 3) * 2);
}

}  // namespace
