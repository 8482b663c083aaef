#include "battle/UnitBase.h"

#include "engine/core/GameObject.h"

void UnitBase::Awake() {
    if (!sUITargetPoint) {
        sUITargetPoint = GetComponentInChildren<TargetPointBase>();
    }
    if (TargetPointBase* marker = sUITargetPoint.Get()) {
        marker->GetGameObject().SetActive(false);
        marker->clickTargetPoint = [handle = engine::Ref<UnitBase>(this)] {
            if (UnitBase* unit = handle.Get()) {
                unit->OnClickTargetPoint();
            }
        };
    }
}

void UnitBase::SetInfo(bool bIsMyteam, std::int32_t nTurnValue, std::shared_ptr<StatManager> stats) {
    statManager = std::move(stats);
    isMyteam = bIsMyteam;
    TurnValue = nTurnValue;
    usedCurrentRoundTurn = false;
}

void UnitBase::UsedTurn() {
    TurnValue = 0;
    usedCurrentRoundTurn = true;
}

bool UnitBase::GetSleep() const {
    if (!statManager) {
        return false;
    }
    return statManager->GetStatValue(StatType::Quick) <= 0 && statManager->GetStatValue(StatType::Sleep) > 0;
}

bool UnitBase::MarkDead() {
    if (bDead) {
        return false;
    }
    bDead = true;
    return true;
}

void UnitBase::OnClickTargetPoint() {
    if (clickTargetEvent) {
        clickTargetEvent(*this);
    }
}

void UnitBase::SetTargetHighlightingEnabled(bool enabled) {
    if (TargetPointBase* marker = sUITargetPoint.Get()) {
        marker->GetGameObject().SetActive(enabled);
    }
}
