#include "battle/UnitBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

// Whether the object holds anything besides the turn object and its transform: a unit made bare, as a
// headless battle makes one per card played, has no marker, and the search would cast each component.
bool HasOtherParts(const engine::GameObject& object, const UnitBase& self) {
    if (object.GetChildCount() > 0) {
        return true;
    }
    for (int i = 0; i < object.GetComponentCount(); ++i) {
        const engine::Component& part = object.GetComponentAt(i);
        if (&part != &self && &part != &object.GetTransform()) {
            return true;
        }
    }
    return false;
}

}  // namespace

void UnitBase::Awake() {
    if (!sUITargetPoint && HasOtherParts(GetGameObject(), *this)) {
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
