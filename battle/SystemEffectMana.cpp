// Mana and cost effects: a side's current mana, its mana slots for the turn, its free plays and the cost of
// its hand cards. They defer nothing.
#include <algorithm>

#include "battle/EffectTargetKinds.h"
#include "battle/ISystemEffectBattle.h"
#include "battle/ISystemEffectPresenter.h"
#include "battle/SystemEffect.h"
#include "battle/SystemEffectCondition.h"

using Duelframe::Modifier;
using Duelframe::Player;
using Duelframe::StatPtr;
using EffectTargetKinds::AsPlayer;

// Applies mana and cost effects to the sides in a target list. On a side the MANA_COST stat holds
// its current mana, while on a hand card the same stat holds the card's cost. The slot effects
// share AddManaSlotBuff and the cost effects share ChangeHandCost, so the entry points mostly
// choose a stat, an amount or a mode. The returned wait is overwritten for each affected target,
// not summed, so two affected sides take no longer than one.
float SystemEffect::SystemEffect_P_Mana_Add(const SystemEffectData& data, UnitList& lTarget) {
    float wait = 0;
    for (UnitBase* target : lTarget) {
        Player* side = AsPlayer(target);
        const StatPtr mana =
            side && side->statManager ? side->statManager->GetStat(StatType::MANA_COST) : nullptr;
        if (!mana) {
            continue;
        }
        // The sum is made in 64 bits so that a large nValue1 cannot overflow before the cap is
        // applied. With a base of 8, nValue1 of 5 and maxValue of 10, raised is 13 and newMana
        // becomes 10.
        const auto raised = static_cast<std::int64_t>(mana->GetBaseValue()) + data.nValue1;
        const auto newMana = static_cast<std::int32_t>(std::min<std::int64_t>(mana->maxValue, raised));
        // The presenter gets the capped number as an argument, so it does not depend on the stat,
        // which is written only on the next line.
        mBattle.GetPresenter().SetPlayerMana(side->isMyteam, newMana, true);
        StatManager::SetStatValue(mana, newMana, 0);
        wait = data.nEffectDelayTime;
    }
    return wait;
}

float SystemEffect::SystemEffect_P_Mana_Sub(const SystemEffectData& data, UnitList& lTarget) {
    float wait = 0;
    for (UnitBase* target : lTarget) {
        Player* side = AsPlayer(target);
        const StatPtr mana =
            side && side->statManager ? side->statManager->GetStat(StatType::MANA_COST) : nullptr;
        if (!mana) {
            continue;
        }
        const auto lowered = static_cast<std::int64_t>(mana->GetBaseValue()) - data.nValue1;
        // Mana stops at zero: a base of 2 lowered by 5 gives -3, which becomes 0.
        const auto newMana = static_cast<std::int32_t>(std::max<std::int64_t>(lowered, 0));
        mBattle.GetPresenter().SetPlayerMana(side->isMyteam, newMana, true);
        StatManager::SetStatValue(mana, newMana, 0);
        wait = data.nEffectDelayTime;
    }
    return wait;
}

float SystemEffect::AddManaSlotBuff(const SystemEffectData& data, UnitList& lTarget, StatType stat,
                                    std::int32_t value) {
    float wait = 0;
    for (UnitBase* target : lTarget) {
        Player* side = AsPlayer(target);
        if (!side || !side->statManager) {
            continue;
        }
        StatManager& stats = *side->statManager;
        // The buff must be in place before the two stats are read below, as the net slot count is
        // worked out from them. With ManaCellAdd at 3 and ManaCellSub at 1, the side is given 2.
        stats.AddBuff(stat, Modifier(value, 0, data), nullptr, false);
        // Shows the slots of this turn only; the stored slot count stays.
        side->AddMaxManaSlot(
            stats.GetStatValue(StatType::ManaCellAdd) - stats.GetStatValue(StatType::ManaCellSub), true);
        wait = data.nEffectDelayTime;
    }
    return wait;
}

float SystemEffect::SystemEffect_P_Mana_Cell_Add(const SystemEffectData& data, UnitList& lTarget) {
    return AddManaSlotBuff(data, lTarget, StatType::ManaCellAdd, data.nValue1);
}

float SystemEffect::SystemEffect_P_Mana_Cell_Sub(const SystemEffectData& data, UnitList& lTarget) {
    // The amount is passed as a positive number; AddManaSlotBuff does the subtracting when it
    // forms the net.
    return AddManaSlotBuff(data, lTarget, StatType::ManaCellSub, data.nValue1);
}

float SystemEffect::SystemEffect_P_Mana_Cell_Add_Deadcount(const SystemEffectData& data, UnitList& lTarget,
                                                           const UnitList* lDefender) {
    const std::int32_t dead = SystemEffectCondition::GetDeadUnitCount(lDefender);
    // With no dead units no buff is laid, but the delay is still returned, even for an empty
    // target list.
    if (dead == 0) {
        return data.nEffectDelayTime;
    }
    // One buff carries the whole product: 3 dead units and nValue1 of 2 give a single buff of 6.
    return AddManaSlotBuff(data, lTarget, StatType::ManaCellAdd, dead * data.nValue1);
}

float SystemEffect::SystemEffect_P_Mana_Cell_Sub_Deadcount(const SystemEffectData& data, UnitList& lTarget,
                                                           const UnitList* lDefender) {
    const std::int32_t dead = SystemEffectCondition::GetDeadUnitCount(lDefender);
    if (dead == 0) {
        return data.nEffectDelayTime;
    }
    return AddManaSlotBuff(data, lTarget, StatType::ManaCellSub, dead * data.nValue1);
}

float SystemEffect::SystemEffect_P_Mana_Fix(const SystemEffectData& data, UnitList& lTarget) {
    float wait = 0;
    for (UnitBase* target : lTarget) {
        if (Player* side = AsPlayer(target); side && side->playerInfo) {
            // Here nValue1 is a number of cards, handed over without reading the present count.
            side->playerInfo->SetCurrentTurnFreeUseCardCount(data.nValue1);
            wait = data.nEffectDelayTime;
        }
    }
    return wait;
}

// Changes the cost of up to nValue2 hand cards per side, with nValue1 as the new cost or the step.
// The caller's initialWait is what comes back when no card is reached.
float SystemEffect::ChangeHandCost(const SystemEffectData& data, UnitList& lTarget, float initialWait,
                                   CostChange change) {
    float wait = initialWait;
    for (UnitBase* target : lTarget) {
        const Player* side = AsPlayer(target);
        if (!side) {
            continue;
        }
        const std::vector<RuntimeCardPtr> picked =
            PickCards(data, EffectTargetKinds::CardsOf(*side, CardZoneType::Hand), data.nValue2);
        // Without a count the pick is the whole hand, yet nothing changes.
        const auto changed = std::min<std::int64_t>(static_cast<std::int64_t>(picked.size()), data.nValue2);
        // The bound is the smaller of the pick and nValue2, so the index stays inside picked. Two
        // picked cards with nValue2 of 3 give two passes, and nValue2 of zero or less gives none.
        for (std::int64_t i = 0; i < changed; ++i) {
            if (const std::shared_ptr<StatManager> stats = picked[static_cast<std::size_t>(i)]->statManager) {
                switch (change) {
                    case CostChange::Set:
                        // Modifiers are cleared before the new base is written, so none of them is
                        // left on top of the fixed cost.
                        stats->RemoveStatModifierAll(StatType::MANA_COST);
                        StatManager::SetStatValue(stats->GetStat(StatType::MANA_COST), data.nValue1, 0);
                        break;
                    case CostChange::Down:
                        stats->AddStatValue(StatType::MANA_COST, -data.nValue1);
                        break;
                    case CostChange::Up:
                        stats->AddStatValue(StatType::MANA_COST, data.nValue1);
                        break;
                }
            }
            // Set for each card reached, also for one without stats.
            wait = data.nEffectDelayTime;
        }
    }
    return wait;
}

float SystemEffect::SystemEffect_P_Card_Cost_Change(const SystemEffectData& data, UnitList& lTarget) {
    // Starting from kShortWait means a short pause is returned even when the hand is empty.
    return ChangeHandCost(data, lTarget, kShortWait, CostChange::Set);
}

float SystemEffect::SystemEffect_P_Card_Cost_Down(const SystemEffectData& data, UnitList& lTarget) {
    return ChangeHandCost(data, lTarget, kShortWait, CostChange::Down);
}

float SystemEffect::SystemEffect_P_Card_Cost_Up(const SystemEffectData& data, UnitList& lTarget) {
    // Unlike the other two cost effects, this one starts from 0, so raising no card costs no time.
    return ChangeHandCost(data, lTarget, 0, CostChange::Up);
}
