/*
 * Runs one side's turn as a chain of delayed steps. Each step waits kThinkSeconds, plays at most
 * one hand card and schedules the next step; a step that finds nothing left to play sends the turn
 * end. The set of tried instance ids is shared by the steps of one turn and created anew by each
 * start. The input mode decides when a step may act and how the play is delivered, while the
 * choice of card and point is the same for both.
 */
#include "tests/battle/play/ScriptedPolicy.h"

#include <vector>

#include "battle/BattleTables.h"
#include "battle/TargetSelection.h"

void ScriptedPolicy::Start(BattleStageManager& driver, Duelframe::Player& side, Input input) {
    Think(engine::Ref<BattleStageManager>(&driver), engine::Ref<Duelframe::Player>(&side),
          std::make_shared<std::set<std::int32_t>>(), input);
}

// Both modes need a valid play status. Touch also needs CheckPopup and CheckValidActionNum to
// hold.
bool ScriptedPolicy::TakesInput(const BattleStageManager& battle, Input input) {
    if (!battle.CheckValidGamePlayStatus()) {
        return false;
    }
    return input == Input::Request || (battle.CheckPopup() && battle.CheckValidActionNum());
}

void ScriptedPolicy::Think(engine::Ref<BattleStageManager> driverRef, engine::Ref<Duelframe::Player> sideRef,
                           Tried tried, Input input) {
    BattleStageManager* driver = driverRef.Get();
    if (!driver) {
        return;
    }
    // The references are captured instead of raw pointers and resolved again when the step runs,
    // because the battle or the side may be gone by then.
    driver->Defer(kThinkSeconds, [driverRef, sideRef, tried, input] {
        BattleStageManager* battle = driverRef.Get();
        Duelframe::Player* side = sideRef.Get();
        // A step that wakes after the battle ended or the turn moved on ends the chain here, so it
        // cannot play or pass in the other side's turn.
        if (!battle || !side || battle->GetGameOver() ||
            battle->GetUnitBaseManager()->GetCurrentTurnBase() != side) {
            return;
        }
        if (!TakesInput(*battle, input)) {
            Think(driverRef, sideRef, tried, input);
            return;
        }
        for (const RuntimeCardPtr& card : side->GetZone(CardZoneType::Hand)->GetCards()) {
            if (tried->contains(card->instanceId) || !side->CanPlayCard(*card)) {
                continue;
            }
            BoardSlot* point = ChoosePoint(*battle, *side, *card);
            if (!point) {
                continue;
            }
            // Marked before the play: a refused card stays in the hand, and without the mark the
            // next step would choose it again and never reach the turn end.
            tried->insert(card->instanceId);
            Play(*battle, *side, card, *point, input);
            Think(driverRef, sideRef, tried, input);
            return;
        }
        battle->SendTurnEnd(side);
    });
}

void ScriptedPolicy::Play(BattleStageManager& battle, Duelframe::Player& side, const RuntimeCardPtr& card,
                          BoardSlot& point, Input input) {
    if (input == Input::Request) {
        battle.RequestGamePlayAction(battle.MakePlayCardAction(side, *card, point));
        return;
    }
    side.SelectCard(card);
    battle.onClickTouchPoint(point, point.currentOnUnitBaseObject.Get());
}

BoardSlot* ScriptedPolicy::ChoosePoint(BattleStageManager& battle, Duelframe::Player& side,
                                       const RuntimeCard& card) {
    BoardSlotRegistry& slots = battle.GetTouchPointManager();
    const auto row = BattleTables::FindCard(card.cardIndex);
    if (!row) {
        return nullptr;
    }
    if (row->table.type == CardType::unit) {
        // A full board gives no point, whatever the slots below look like.
        if (static_cast<std::int32_t>(side.playerBoardCards.size()) >=
            BattleTables::GetSystemConf().slotMax) {
            return nullptr;
        }
        for (BoardSlot& slot : slots.GetUnitTouchPoints()) {
            if (slot.bIsMyTeam == side.isMyteam && slot.unitSlot > 0 &&
                slot.eTouchPointAreaType == InGameTouchPointAreaType::Unit_Slot &&
                !slot.currentOnUnitBaseObject) {
                return &slot;
            }
        }
        return nullptr;
    }
    // A card that selects nothing, or has no effect rows, is played on its own side's whole field.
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
    // The first target found is taken, and its own team picks the side of the point, so a friendly
    // target leads to a friendly slot.
    UnitBase& target = *targets.front();
    if (dynamic_cast<Duelframe::Player*>(&target)) {
        return slots.FindTouchPoint(InGameTouchPointAreaType::Player_Slot, target.isMyteam, 0);
    }
    return slots.FindUnitTouchPoint(target.isMyteam, slots.FindUnitTouchPointIndex(target.isMyteam, &target));
}
