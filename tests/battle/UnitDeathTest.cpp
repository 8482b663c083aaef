#include <gtest/gtest.h>

#include <optional>

#include "battle/BoardUnitBase.h"
#include "battle/Player.h"
#include "tests/battle/BattleTestHelpers.h"
#include "tests/battle/BattleTestTables.h"
#include "tests/battle/RecordingFeedback.h"
#include "tests/battle/TestBattleSide.h"
#include "tests/battle/TestTurnObjects.h"
#include "tests/support/EngineFixture.h"

using Duelframe::Player;

namespace {

constexpr std::int64_t kUnit = 30;

// A board unit wired as the battle screen wires it: it dies when its hit-point stat reports 0 or less.
class DyingUnit : public battle_test::TestBoardUnit {
public:
    void BindHitPoints() {
        hitPoints = runtimeCard->GetStatManager().GetStat(StatType::HP);
        hitPoints->onValueChanged.Subscribe([this](std::int32_t, std::int32_t newValue) {
            ++hpReports;
            if (newValue <= 0) {
                Dead();
            }
        });
    }

    Duelframe::StatPtr hitPoints;
    int hpReports = 0;
    int deaths = 0;

protected:
    void OnDying() override { ++deaths; }
};

class UnitDeathTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        tables.emplace();
        tables->AddCard(kUnit, CardType::unit, 2, 3, 3, 1);
        StageTable& stage = tables->AddStage(host->stageIndex);
        stage.stageMode = StageModeType::PVE;
        stage.startingCard = 0;
        side = &engine::GameObject::Create("side").AddComponent<Player>();
        side->Bind(host, nullptr);
        side->SetInfo(true, 1, static_cast<std::int32_t>(BattleTestTables::kAvatar), {}, 1000);

        card = RuntimeCard::Create();
        card->SetInfo(kUnit, side->playerInfo->TakeCardInstanceId(), side->playerInfo);
        side->GetZone(CardZoneType::Board)->AddCard(card, true);
        unit = &engine::GameObject::Create("unit").AddComponent<DyingUnit>();
        unit->runtimeCard = card;
        unit->ownerPlayer = side;
        card->ownerUnit = unit;
        unit->SetInfo(true, 0, card->statManager);
        unit->BindHitPoints();
        side->playerBoardCards.emplace_back(unit);
    }
    void TearDown() override {
        tables.reset();
        EngineFixture::TearDown();
    }

    std::optional<BattleTestTables> tables;
    std::shared_ptr<battle_test::TestBattleHost> host = std::make_shared<battle_test::TestBattleHost>();
    Player* side = nullptr;
    RuntimeCardPtr card;
    DyingUnit* unit = nullptr;
};

TEST_F(UnitDeathTest, LethalHitKillsOnceWhileTheStatsAreResetUnderIt) {
    const Duelframe::StatPtr oldHitPoints = unit->hitPoints;
    unit->hitPoints.reset();  // only the running operation keeps the old stat now

    // The base change kills the unit, its card reaches the grave and is reset; then the damage operation
    // raises its second report on the old stat, which reaches the dead unit again.
    EXPECT_EQ(card->GetStatManager().AddHP(nullptr, -5, SystemEffectType::none), 3);

    EXPECT_EQ(unit->hpReports, 2);
    EXPECT_EQ(unit->deaths, 1);
    EXPECT_TRUE(unit->bDead);
    EXPECT_TRUE(side->GetZone(CardZoneType::Board)->GetCards().empty());
    EXPECT_EQ(side->GetZone(CardZoneType::Dead)->GetCards(), std::vector<RuntimeCardPtr>{card});
    EXPECT_TRUE(side->playerBoardCards.empty());
    ASSERT_EQ(side->playerGraveyardCards.size(), 1u);
    EXPECT_EQ(side->playerGraveyardCards[0].Get(), unit);
    EXPECT_EQ(host->unitsRemoved, 1);
    // The grave reset the card: fresh stats at the card's values, not the stat that took the blow.
    EXPECT_NE(card->GetStatManager().GetStat(StatType::HP), oldHitPoints);
    EXPECT_EQ(card->GetStatManager().GetHp(), 3);
    EXPECT_EQ(oldHitPoints->GetEffectiveValue(), 0);
}

TEST_F(UnitDeathTest, BuffExpiryThatKillsDuringSpendBuffTurnIsSafe) {
    unit->statManager->AddBuff(StatType::ATK, battle_test::MakeModifier(2, 1), nullptr, true);
    unit->statManager->AddBuff(StatType::HP, battle_test::MakeModifier(5, 1), nullptr, true);
    // A permanent -3 leaves the unit living on its buff alone.
    unit->statManager->AddBuff(StatType::HP, battle_test::MakeModifier(-3, Duelframe::Modifier::PERMANENT),
                               nullptr, true);
    ASSERT_EQ(unit->deaths, 0);

    EXPECT_TRUE(card->GetStatManager().SpendBuffTurn(BuffDecreaseTimingType::End_Turn));
    EXPECT_EQ(unit->deaths, 1);
    EXPECT_EQ(side->GetZone(CardZoneType::Dead)->GetCards().size(), 1u);
    EXPECT_EQ(card->GetStatManager().GetBuffCount(true, true), 0);
}

TEST_F(UnitDeathTest, DeathWithoutOwnerMarksTheUnitOnly) {
    unit->ownerPlayer = nullptr;
    unit->Dead();
    unit->Dead();
    EXPECT_EQ(unit->deaths, 1);
    EXPECT_EQ(side->GetZone(CardZoneType::Board)->GetCards().size(), 1u);
}

TEST_F(UnitDeathTest, QuestsCountWhatTheLocalSideDoesToBoardUnits) {
    RecordingFeedback feedback;
    auto attacker = RuntimeCard::Create();
    attacker->ownerPlayer = side->playerInfo;
    StatManager& stats = card->GetStatManager();
    stats.GetStat(StatType::HP)->maxValue = 10;

    stats.AddHP(attacker.get(), 4, SystemEffectType::none);   // heals its own unit: counted
    stats.AddHP(attacker.get(), -2, SystemEffectType::none);  // hits its own unit: not counted
    stats.isMyteam = false;
    stats.AddHP(attacker.get(), -3, SystemEffectType::none);  // hits an enemy unit: counted
    stats.AddHP(attacker.get(), 1, SystemEffectType::none);   // heals an enemy: not counted
    stats.AddHP(nullptr, -1, SystemEffectType::none);         // no attacker: not counted
    card->ownerUnit = nullptr;
    stats.AddHP(attacker.get(), -1, SystemEffectType::none);  // not on the board: not counted

    ASSERT_EQ(feedback.quests.size(), 2u);
    EXPECT_EQ(feedback.quests[0].type, QuestSubType::heal);
    EXPECT_EQ(feedback.quests[0].amount, 4);
    EXPECT_EQ(feedback.quests[1].type, QuestSubType::dmg);
    EXPECT_EQ(feedback.quests[1].amount, 3);
}

}  // namespace
