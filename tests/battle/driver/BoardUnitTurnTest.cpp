#include <gtest/gtest.h>

#include "battle/BattleRuleTables.h"
#include "battle/RuntimeCard.h"
#include "tests/battle/TestTurnObjects.h"
#include "tests/battle/driver/DriverTestFixture.h"

using namespace driver_test;

namespace {

constexpr double kToFirstPlayerTurn = 1.0 + 3.0 + 1.8 + 0.1;
constexpr std::int64_t kScout = 2001;  // 2 hit points

// Counts the attacks; each one ends the unit's turn as the real attack does when it is over.
class RecordingUnitActions final : public IBoardUnitTurnActions {
public:
    explicit RecordingUnitActions(int& attacks) : mAttacks(attacks) {}
    void OnStartTurn(BattleStageManager& driver, BoardUnitBase& unit) override {
        ++mAttacks;
        driver.SendTurnEnd(&unit);
    }

private:
    int& mAttacks;
};

// Records the order in which the dead units make their on-death attacks.
class DeathOrderActions final : public IBoardUnitTurnActions {
public:
    explicit DeathOrderActions(std::vector<const BoardUnitBase*>& order) : mOrder(order) {}
    float DeadUnitAttackAnimation(BoardUnitBase& unit) override {
        mOrder.push_back(&unit);
        return 0.5f;
    }

private:
    std::vector<const BoardUnitBase*>& mOrder;
};

// A unit whose turn-end passive takes it off the board and fells a bystander: both are listed among the
// dead, the unit is destroyed, and the passive's wait lets the destroy happen before the turn end goes on.
class SelfRemovingPassiveActions final : public IBoardUnitTurnActions {
public:
    SelfRemovingPassiveActions(BattleStageManager& driver, BoardUnitBase& bystander, int& deadAttacks)
        : mDriver(driver), mBystander(bystander), mDeadAttacks(deadAttacks) {}
    float SystemEffectUnitPassive(BoardUnitBase& unit,
                                  UnitRepeatPassiveSystemEffectTimingType timing) override {
        if (timing != UnitRepeatPassiveSystemEffectTimingType::End_Turn) {
            return 0;
        }
        mDriver.AddCurrentActionDeadUnit(unit);
        mDriver.AddCurrentActionDeadUnit(mBystander);
        engine::Destroy(&unit.GetGameObject());
        return 0.5f;
    }
    float DeadUnitAttackAnimation(BoardUnitBase& /*unit*/) override {
        ++mDeadAttacks;
        return 0;
    }
    void OnStartTurn(BattleStageManager& driver, BoardUnitBase& unit) override {
        ++attacks;
        driver.SendTurnEnd(&unit);
    }

    int attacks = 0;

private:
    BattleStageManager& mDriver;
    BoardUnitBase& mBystander;
    int& mDeadAttacks;
};

struct UnitTurnCase {
    const char* name;
    std::int32_t poison;
    std::int32_t immortal;
    std::int32_t stun;
    bool attacks;
    std::int32_t hitPointsAfter;
};

class BoardUnitTurnTest : public DriverTestFixture, public ::testing::WithParamInterface<UnitTurnCase> {};

TEST_P(BoardUnitTurnTest, UnitTurnAppliesPoisonAndStunBeforeItsAttack) {
    const UnitTurnCase& c = GetParam();
    int attacks = 0;
    driver->SetBoardUnitActions(std::make_unique<RecordingUnitActions>(attacks));
    Enter(kLocalFirstStage);
    StepSeconds(kToFirstPlayerTurn);

    // A quick local unit that acts after its side in the same round.
    const RuntimeCardPtr card = RuntimeCard::Create();
    card->SetInfo(kScout, 50, Local().playerInfo);
    battle_test::TestBoardUnit& unit = battle_test::MakeBoardUnit("unit", true, card);
    for (const auto& [type, value] :
         {std::pair{StatType::Quick, 1}, std::pair{StatType::Posion, c.poison},
          std::pair{StatType::Immortal, c.immortal}, std::pair{StatType::Stun, c.stun}}) {
        battle_test::AddPlainStat(*unit.statManager, type, value);
    }
    unit.statManager->GetStat(StatType::HP)->onValueChanged.Subscribe([&unit](std::int32_t, std::int32_t to) {
        if (to <= 0) {
            unit.Dead();
        }
    });
    driver->GetUnitBaseManager()->AddTurnBaseObjet(unit);

    driver->SendTurnEnd(&Local());
    StepSeconds(0.2 + 0.5 + 0.1);  // the turn end, then the unit's opening delay
    EXPECT_EQ(driver->GetUnitBaseManager()->GetCurrentTurnBase(), &unit);
    StepSeconds(1.5);
    EXPECT_EQ(attacks, c.attacks ? 1 : 0);
    EXPECT_EQ(unit.statManager->GetStatValue(StatType::HP), c.hitPointsAfter);
    EXPECT_TRUE(unit.usedCurrentRoundTurn);
    // The local team has spent its round: the computer's turn follows.
    StepSeconds(3);
    EXPECT_EQ(turns->starts, (std::vector<bool>{true, false}));
}

INSTANTIATE_TEST_SUITE_P(Units, BoardUnitTurnTest,
                         ::testing::Values(UnitTurnCase{"Plain", 0, 0, 0, true, 2},
                                           UnitTurnCase{"Poisoned", 1, 0, 0, true, 1},
                                           UnitTurnCase{"PoisonedToDeath", 3, 0, 0, false, 0},
                                           UnitTurnCase{"PoisonedImmortal", 3, 1, 0, true, 2},
                                           UnitTurnCase{"Stunned", 0, 0, 1, false, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

class UnitTurnEndTest : public DriverTestFixture {};

TEST_F(UnitTurnEndTest, UnitTakenByItsTurnEndPassiveIsNotProcessedAsDeadAndTheRoundGoesOn) {
    Enter(kLocalFirstStage);
    StepSeconds(kToFirstPlayerTurn);
    int deadAttacks = 0;
    const RuntimeCardPtr fallen = RuntimeCard::Create();
    fallen->SetInfo(kScout, 51, nullptr);
    BoardUnitBase& bystander = battle_test::MakeBoardUnit("bystander", true, fallen);
    auto owned = std::make_unique<SelfRemovingPassiveActions>(*driver, bystander, deadAttacks);
    const SelfRemovingPassiveActions& actions = *owned;
    driver->SetBoardUnitActions(std::move(owned));
    const RuntimeCardPtr card = RuntimeCard::Create();
    card->SetInfo(kScout, 50, Local().playerInfo);
    battle_test::TestBoardUnit& unit = battle_test::MakeBoardUnit("unit", true, card);
    battle_test::AddPlainStat(*unit.statManager, StatType::Quick, 1);
    driver->GetUnitBaseManager()->AddTurnBaseObjet(unit);

    driver->SendTurnEnd(&Local());
    StepSeconds(5);
    // The unit acted, and was gone before its turn end went on: the deaths of its turn are not processed,
    // and the computer's turn follows.
    EXPECT_EQ(actions.attacks, 1);
    EXPECT_EQ(deadAttacks, 0);
    EXPECT_EQ(turns->starts, (std::vector<bool>{true, false}));
}

class DeadUnitOrderTest : public DriverTestFixture {};

TEST_F(DeadUnitOrderTest, DeadUnitsActInTheOrderOfTheSharedRandomTable) {
    std::vector<const BoardUnitBase*> order;
    driver->SetBoardUnitActions(std::make_unique<DeathOrderActions>(order));
    Enter(kLocalFirstStage);
    std::vector<BoardUnitBase*> units;
    for (const char* name : {"a", "b", "c"}) {
        const RuntimeCardPtr card = RuntimeCard::Create();
        card->SetInfo(kScout, 60, nullptr);
        units.push_back(&battle_test::MakeBoardUnit(name, true, card));
        driver->AddCurrentActionDeadUnit(*units.back());
    }

    // For k = n..1 the unit at (row value at offset k) mod k of those left.
    const std::int32_t seed = driver->GetUnitBaseManager()->GetCurrentRandomSeedIndex();
    std::vector<BoardUnitBase*> left = units;
    std::vector<const BoardUnitBase*> expected;
    for (std::int32_t k = 3; k >= 1; --k) {
        const auto row = BattleRuleTables::FindRandomSync((k + seed) % 200 + 1);
        ASSERT_TRUE(row);
        const auto pick = static_cast<std::size_t>(row->rate1 % k);
        expected.push_back(left[pick]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
    }

    driver->StartCoroutine(driver->SystemEffectDeadUnit(false));
    StepSeconds(2);
    EXPECT_EQ(order, expected);
}

}  // namespace
