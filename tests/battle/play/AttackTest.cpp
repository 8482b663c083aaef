/*
 * Checks the lunge a board unit makes on its own turn and the moment its blow lands, once for each
 * row of a case table. The test sets up attacker and target, swaps in a view that records the
 * trigger and hit effect, then steps the clock to just before and just after the expected hit.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/BoardUnitAttack.h"
#include "battle/Player.h"
#include "battle/Stat.h"
#include "tests/battle/play/PlayTestFixture.h"

using namespace play_test;

namespace {

struct Lunge {
    std::string trigger;
    std::int32_t hitEffect = 0;
};

class RecordingUnitView final : public IBoardUnitView {
public:
    explicit RecordingUnitView(Lunge& lunge) : mLunge(lunge) {}
    void PlayLunge(const UnitBase&, std::string_view trigger, std::int32_t hitEffect) override {
        mLunge.trigger = std::string(trigger);
        mLunge.hitEffect = hitEffect;
    }

private:
    // A reference, because the view itself moves into the unit while the test goes on reading its
    // own Lunge.
    Lunge& mLunge;
};

struct AttackCase {
    const char* name;
    bool enemyUnit;
    std::int32_t atk;
    // Stays 0 in the cases that strike the side, where no defender is placed and nothing reads it.
    std::int32_t targetHp;  // of the enemy unit
    const char* trigger;
    std::int32_t hitEffect;
    double hitAfter;  // the wind-up plus the configured move time (0.25 s)
};

class AttackTest : public PlayFixture, public ::testing::WithParamInterface<AttackCase> {};

TEST_P(AttackTest, LungeMotionAndHitTimeFollowThePredictedBlow) {
    const AttackCase& c = GetParam();
    EnterLocalTurn();
    BoardUnit& attacker = PlaceUnit(Local(), kShieldBearer, 1);
    attacker.SetOnlyAttackUnit(false);
    attacker.statManager->GetStat(StatType::ATK)->SetBaseValue(c.atk);
    Lunge lunge;
    attacker.SetView(std::make_unique<RecordingUnitView>(lunge));
    const StatManager* struck = Computer().statManager.get();
    const UnitBase* struckObject = &Computer();
    if (c.enemyUnit) {
        BoardUnit& defender = PlaceUnit(Computer(), kShieldBearer, 1);
        defender.statManager->GetStat(StatType::HP)->SetBaseValue(c.targetHp);
        struck = defender.statManager.get();
        struckObject = &defender;
    }
    const std::int32_t hpBefore = struck->GetHp();

    BoardUnitAttack(*driver).OnStartTurn(*driver, attacker);
    EXPECT_EQ(lunge.trigger, c.trigger);
    EXPECT_EQ(lunge.hitEffect, c.hitEffect);
    // Brackets the hit by 0.05 s on each side: for 0.45 the HP is still whole at 0.40 and must be
    // down at 0.50.
    StepSeconds(c.hitAfter - 0.05);
    EXPECT_EQ(struck->GetHp(), hpBefore);
    StepSeconds(0.1);
    // A killed unit's card has gone to the grave with fresh stats.
    EXPECT_TRUE(struckObject->bDead || struck->GetHp() < hpBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AttackTest,
    ::testing::Values(AttackCase{"SideNoKill", false, 3, 0, "_attack2", 100104, 0.45},
                      AttackCase{"SideKill", false, 40, 0, "_attack3", 100105, 0.65},
                      AttackCase{"UnitKill", true, 4, 4, "_attack2", 100103, 0.45},
                      AttackCase{"StrongUnitNoKill", true, 5, 9, "_attack2", 100102, 0.45},
                      AttackCase{"WeakUnitNoKill", true, 1, 9, "_attack1", 100101, 0.25}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
