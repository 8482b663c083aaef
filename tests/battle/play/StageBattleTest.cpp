#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "battle/Player.h"
#include "battle/TargetSelection.h"
#include "tests/battle/play/PlayTestFixture.h"

using namespace play_test;

namespace {

constexpr float kThinkSeconds = 0.5f;
constexpr int kMaxBattleSeconds = 3000;

// Plays the first hand card it can legally play, one after the other once input is back, and passes when
// none is left. Cards it tried that the battle refused are not tried again in the same turn.
class ScriptedPolicy {
public:
    static void StartTurn(BattleStageManager& driver, Duelframe::Player& side) {
        auto tried = std::make_shared<std::set<std::int32_t>>();
        Think(engine::Ref<BattleStageManager>(&driver), engine::Ref<Duelframe::Player>(&side), tried);
    }

private:
    static void Think(engine::Ref<BattleStageManager> driverRef, engine::Ref<Duelframe::Player> sideRef,
                      std::shared_ptr<std::set<std::int32_t>> tried) {
        BattleStageManager* driver = driverRef.Get();
        if (!driver) {
            return;
        }
        driver->Defer(kThinkSeconds, [driverRef, sideRef, tried] {
            BattleStageManager* battle = driverRef.Get();
            Duelframe::Player* side = sideRef.Get();
            if (!battle || !side || battle->GetGameOver() ||
                battle->GetUnitBaseManager()->GetCurrentTurnBase() != side) {
                return;
            }
            if (!battle->CheckValidGamePlayStatus()) {
                Think(driverRef, sideRef, tried);
                return;
            }
            for (const RuntimeCardPtr& card : side->GetZone(CardZoneType::Hand)->GetCards()) {
                if (tried->contains(card->instanceId) || !side->CanPlayCard(*card)) {
                    continue;
                }
                const BoardSlot* point = ChoosePoint(*battle, *side, *card);
                if (!point) {
                    continue;
                }
                tried->insert(card->instanceId);
                const RuntimeCardPtr held = card;
                battle->RequestGamePlayAction(battle->MakePlayCardAction(*side, *held, *point));
                Think(driverRef, sideRef, tried);
                return;
            }
            battle->SendTurnEnd(side);
        });
    }

    static const BoardSlot* ChoosePoint(BattleStageManager& battle, Duelframe::Player& side,
                                        const RuntimeCard& card) {
        BoardSlotRegistry& slots = battle.GetTouchPointManager();
        const auto row = BattleTables::FindCard(card.cardIndex);
        if (!row) {
            return nullptr;
        }
        if (row->table.type == CardType::unit) {
            if (static_cast<std::int32_t>(side.playerBoardCards.size()) >=
                BattleTables::GetSystemConf().slotMax) {
                return nullptr;
            }
            for (const BoardSlot& slot : slots.GetUnitTouchPoints()) {
                if (slot.bIsMyTeam == side.isMyteam && slot.unitSlot > 0 &&
                    slot.eTouchPointAreaType == InGameTouchPointAreaType::Unit_Slot &&
                    !slot.currentOnUnitBaseObject) {
                    return &slot;
                }
            }
            return nullptr;
        }
        if (row->Select == 0 || row->lSelectCardMagicSystemEffectData.empty()) {
            return slots.FindTouchPoint(InGameTouchPointAreaType::AllField, side.isMyteam, 0);
        }
        if (row->eTargetRangeType == TargetRangeType::All_Board_Field) {
            return slots.FindTouchPoint(InGameTouchPointAreaType::Board_Zone, !side.isMyteam, 0);
        }
        if (row->eTargetRangeType == TargetRangeType::All_Field) {
            return slots.FindTouchPoint(InGameTouchPointAreaType::AllField, side.isMyteam, 0);
        }
        std::vector<UnitBase*> targets;
        TargetSelection(battle).FindMagicTargetClickRange(row->eTargetRangeType, card, targets);
        if (targets.empty()) {
            return nullptr;
        }
        UnitBase& target = *targets.front();
        if (dynamic_cast<Duelframe::Player*>(&target)) {
            return slots.FindTouchPoint(InGameTouchPointAreaType::Player_Slot, target.isMyteam, 0);
        }
        return slots.FindUnitTouchPoint(target.isMyteam,
                                        slots.FindUnitTouchPointIndex(target.isMyteam, &target));
    }
};

class StageBattleTest : public PlayFixture {};

TEST_F(StageBattleTest, SampleStageIsPlayedToAResultByLegalPlays) {
    driver->SetSideFactory(
        std::make_unique<PlaySideFactory>(ScriptedPolicy::StartTurn, ScriptedPolicy::StartTurn));
    userState->lastSelectDeck = driver_test::OwnedDeck(
        {2001, 2002, 2003, 2004, 2005, 3001, 3002, 3004, 2001, 2002, 2003, 2004, 2005, 3001, 3002, 3004});
    Enter(driver_test::kSamplePveStage);

    int unitsPlayed = 0;
    for (int second = 0; second < kMaxBattleSeconds && !driver->GetGameOver(); ++second) {
        StepSeconds(1);
        for (Duelframe::Player* side : driver->GetPlayers()) {
            unitsPlayed = std::max<int>(unitsPlayed, static_cast<int>(side->playerBoardCards.size()));
        }
    }

    ASSERT_TRUE(driver->GetGameOver());
    ASSERT_EQ(server->results.size(), 1u);
    EXPECT_GT(unitsPlayed, 0);
    EXPECT_GT(driver->GetLastCompleteActionNumber(), 0);
    EXPECT_EQ(Log().Count(engine::LogType::Error), 0);
    EXPECT_EQ(Log().Count(engine::LogType::Exception), 0);
    // Every play the policy chose was legal.
    EXPECT_FALSE(Log().Contains("[PlayCardAction]"));
    for (const auto& entry : Log().Entries()) {
        if (entry.type == engine::LogType::Warning) {
            ADD_FAILURE() << entry.message;
        }
    }
}

}  // namespace
