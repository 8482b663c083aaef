/*
 * Ties a board unit to its card's stats, its view and its owner. Init subscribes to the hit-point
 * stat, whose changes redraw the unit and can start its death. The attack stat only feeds the
 * drawing, so it is listened to once there are both stats and a shown view; SetView and Init may
 * therefore come in either order. Leaving the board by MoveToOtherZone is a separate path from
 * dying.
 */
#include "battle/BoardUnit.h"

#include <algorithm>

#include "battle/IBattleFeedback.h"
#include "battle/IBattleHost.h"
#include "battle/ISystemEffectBattle.h"
#include "battle/Modifier.h"
#include "battle/Player.h"
#include "battle/SystemEffect.h"
#include "tables/CardWappingTable.h"

IBoardUnitView BoardUnit::sSilentView;

BoardUnit::~BoardUnit() {
    // A stat that nothing else holds goes with the unit, and its handlers with it.
    if (mAtkStat.use_count() > 1 || mHpStat.use_count() > 1) {
        Unsubscribe();
    }
}

void BoardUnit::SetView(std::unique_ptr<IBoardUnitView> view) {
    mViewShown = view != nullptr;
    SetDrawsBuffs(mViewShown);
    // The former view is destroyed here while mView may still point to it, so nothing may draw
    // before the next line.
    mShownView = std::move(view);
    mView = mViewShown ? mShownView.get() : &sSilentView;
    if (mViewShown) {
        ListenToAtk();
    }
}

void BoardUnit::Init(const RuntimeCardPtr& card) {
    // A unit new to the board listens to nothing yet.
    if (mAtkStat || mHpStat) {
        // Without this, the former card's hit points could still kill the unit, and ListenToAtk
        // would keep the old attack stat.
        Unsubscribe();
    }
    runtimeCard = card;
    if (!card) {
        return;
    }
    card->ownerUnit = engine::Ref<BoardUnitBase>(this);
    const Duelframe::Player* owner = ownerPlayer.Get();
    // The owner's side wins over the unit's own flag, which counts only when there is no owner.
    SetInfo(owner ? owner->isMyteam : isMyteam, 0, card->statManager);
    mOnlyAttackUnit = true;
    if (mViewShown) {
        ListenToAtk();
    }
    mHpStat = card->statManager->GetStat(StatType::HP);
    if (mHpStat) {
        // The handler holds a handle instead of the bare pointer because the stat can outlive the
        // unit; a destroyed unit then reads as null.
        mHpToken = mHpStat->onValueChanged.Subscribe(
            [self = engine::Ref<BoardUnit>(this)](std::int32_t, std::int32_t newValue) {
                BoardUnit* unit = self.Get();
                if (!unit) {
                    return;
                }
                unit->ShowStats();
                // Overkill counts too: a drop from 3 to -2 kills just as one to 0 does. The stats
                // are shown first, so the view gets the final value.
                if (newValue <= 0) {
                    unit->Dead();
                }
            });
    }
    ShowStats();
    DrawPassiveUI();
}

void BoardUnit::ListenToAtk() {
    // A stat already held means a handler is already subscribed; a second one would redraw twice,
    // and its token would replace the first.
    if (mAtkStat || !statManager) {
        return;
    }
    mAtkStat = statManager->GetStat(StatType::ATK);
    if (mAtkStat) {
        mAtkToken = mAtkStat->onValueChanged.Subscribe(
            [self = engine::Ref<BoardUnit>(this)](std::int32_t, std::int32_t) {
                if (BoardUnit* unit = self.Get()) {
                    unit->ShowStats();
                }
            });
    }
}

void BoardUnit::Unsubscribe() {
    if (mAtkStat) {
        mAtkStat->onValueChanged.Unsubscribe(mAtkToken);
    }
    if (mHpStat) {
        mHpStat->onValueChanged.Unsubscribe(mHpToken);
    }
    // Emptying the pointers is what allows ListenToAtk to subscribe again.
    mAtkStat.reset();
    mHpStat.reset();
}

std::int32_t BoardUnit::GetTurnSpeed() const {
    return statManager ? statManager->GetAgi() : 0;
}

std::int64_t BoardUnit::GetSyncData() const {
    if (!statManager || fieldSlotIndex <= 0) {
        return 0;
    }
    // The first term is widened so that the sum is made in 64 bits. HP 5, ATK 3 and AGI 2 on slot
    // 3 give 30, and the same stats on slot 4 give 40.
    const std::int64_t sum =
        static_cast<std::int64_t>(statManager->GetHp()) + statManager->GetAtk() + statManager->GetAgi();
    return sum * fieldSlotIndex;
}

void BoardUnit::UsedTurn() {
    UnitBase::UsedTurn();
    mOnlyAttackUnit = false;
    mView->SetHighlightingEnabled(false);
    mView->SetSleepingEnabled(false);
    mView->SetAfterAttackEffectEnable(true);
}

std::int32_t BoardUnit::NextTurnValue(std::int32_t value) const {
    const Duelframe::Player* owner = ownerPlayer.Get();
    const bool first = owner && owner->playerInfo && owner->playerInfo->isFirstAttackTeam;
    // Speed 20 gives a step of 10020 on the first-attacking team and 1020 otherwise. A speed of
    // -1500 on the other team would give -500, so the step is raised to 1 and the value still
    // advances.
    const std::int32_t step = std::max(1, GetTurnSpeed() + (first ? kFirstTeamTurnBonus : kTurnBonus));
    return std::max(0, value + step);
}

void BoardUnit::UpdateTurnValue() {
    TurnValue = NextTurnValue(TurnValue);
}

void BoardUnit::UpdatePreTurnValue() {
    PreTurnValue = NextTurnValue(PreTurnValue);
}

void BoardUnit::AddSleepBuff(std::int32_t duration) {
    if (!statManager) {
        return;
    }
    Duelframe::Player* owner = ownerPlayer.Get();
    // No owner, or a host without an effect battle, leads to the hand-made sleep below, which
    // wears off at End_Turn.
    if (ISystemEffectBattle* battle = owner ? owner->GetHost().GetSystemEffectBattle() : nullptr) {
        // The sleep effect's table row decides when the sleep wears off.
        SystemEffect(*battle).SystemEffect_U_Sleep(*this, duration);
        ShowSleeping();
        DrawBuffUI();
        return;
    }
    Duelframe::Modifier sleep;
    sleep.value = 1;
    sleep.duration = duration;
    sleep.eSystemEffectType = SystemEffectType::U_Sleep;
    sleep.eBuffDecreaseTimingType = BuffDecreaseTimingType::End_Turn;
    statManager->AddBuff(StatType::Sleep, sleep, nullptr, true);
    ShowSleeping();
    DrawBuffUI();
}

void BoardUnit::ShowStats() {
    // The attack handler stays subscribed when a view is taken away, so the flag must be tested on
    // each call.
    if (mViewShown) {
        mView->ShowStats(statManager->GetAtk(), statManager->GetHp());
    }
}

void BoardUnit::ShowSleeping() {
    if (mViewShown) {
        mView->SetSleepingEnabled(GetSleep());
    }
}

void BoardUnit::RedrawBuffs() {
    if (statManager) {
        mView->DrawBuffUI(*statManager);
    }
}

void BoardUnit::DrawPassiveUI() {
    if (!mViewShown) {
        return;
    }
    const auto row = runtimeCard ? runtimeCard->Row() : nullptr;
    // Silence hides the passive mark, just as it keeps FindPassive from returning the passive.
    const bool silenced = statManager && statManager->GetStatValue(StatType::Silence) > 0;
    mView->DrawPassiveUI(row && !row->lUnitSystemEffectData.empty() && !silenced);
}

void BoardUnit::SetAfterAttackEffectEnable(bool enabled) {
    mView->SetAfterAttackEffectEnable(enabled);
}

void BoardUnit::MoveToOtherZone() {
    if (!MarkDead()) {
        return;
    }
    // A copy, so the card lasts through the removal even if the unit's own reference is dropped.
    const RuntimeCardPtr card = runtimeCard;
    if (Duelframe::Player* owner = ownerPlayer.Get(); owner && card) {
        if (Duelframe::RuntimeZone* board = owner->GetZone(CardZoneType::Board)) {
            board->RemoveCard(card, false);
        }
    }
}

void BoardUnit::OnDying() {
    // A silenced unit has no on-death effect to process.
    if (statManager && statManager->GetStatValue(StatType::Silence) > 0) {
        return;
    }
    if (Duelframe::Player* owner = ownerPlayer.Get()) {
        owner->GetHost().AddCurrentActionDeadUnit(*this);
    }
}

void BoardUnit::OnDied() {
    // The row is read only to find the death effect, so a unit without a shown view skips it.
    const auto row = mViewShown && runtimeCard ? runtimeCard->Row() : nullptr;
    if (row && row->table.deadFx > 0) {
        mView->ShowEffect(row->table.deadFx);
    }
    mView->Hide();
    // Only the fall of a unit from the other side counts towards the destroy quest.
    if (!isMyteam) {
        IBattleFeedback::Current().UpdateQuestCompleteCountData(QuestSubType::destroy, 0, 0, 1);
    }
}
