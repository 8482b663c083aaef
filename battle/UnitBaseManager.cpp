#include "battle/UnitBaseManager.h"

#include <algorithm>

#include "battle/BoardUnitBase.h"
#include "battle/EffectTargetKinds.h"
#include "battle/Player.h"
#include "engine/core/SmallObjectPool.h"
#include "tables/CardWappingTable.h"

void UnitBaseManager::Init(UnitBase::ClickTarget clickTargetFunc, std::int32_t currentRandomSeedIndex) {
    clickTargetFuncEvent = std::move(clickTargetFunc);
    lUnitBaseObjects.clear();
    m_nCurrentRandomSeedIndex = currentRandomSeedIndex;
}

void UnitBaseManager::AddTurnBaseObjet(UnitBase& sObject) {
    sObject.clickTargetEvent = clickTargetFuncEvent;
    if (auto* unit = EffectTargetKinds::AsBoardUnit(&sObject)) {
        const auto row = unit->runtimeCard ? unit->runtimeCard->Row() : nullptr;
        if (!row) {
            return;
        }
        if (row->QuickAction <= 0) {
            unit->AddSleepBuff(1);
        }
    }
    lUnitBaseObjects.emplace_back(&sObject);
}

void UnitBaseManager::RemoveTurnBaseObject(const UnitBase& sObject) {
    const auto found =
        std::find_if(lUnitBaseObjects.begin(), lUnitBaseObjects.end(),
                     [&](const engine::Ref<UnitBase>& held) { return held.Get() == &sObject; });
    if (found != lUnitBaseObjects.end()) {
        lUnitBaseObjects.erase(found);
    }
}

UnitBase* UnitBaseManager::UpdateCurrentTurn(bool bCheckTeam) {
    // The first candidate of a stable sort by speed, highest first: of equal agilities the object registered
    // first acts, on every peer alike. Found in one pass, without sorting.
    UnitBase* chosen = nullptr;
    std::int32_t chosenSpeed = 0;
    for (const auto& handle : lUnitBaseObjects) {
        UnitBase* object = handle.Get();
        if (!object || object->bDead || object->isMyteam != bCheckTeam || object->usedCurrentRoundTurn ||
            object->GetSleep()) {
            continue;
        }
        const std::int32_t speed = object->GetTurnSpeed();
        if (!chosen || speed > chosenSpeed) {
            chosen = object;
            chosenSpeed = speed;
        }
    }
    m_sCurrentTurnBase = chosen;
    return chosen;
}

bool UnitBaseManager::checkAllZeroTurnValue(bool bCheckTeam) const {
    return std::none_of(lUnitBaseObjects.begin(), lUnitBaseObjects.end(), [bCheckTeam](const auto& handle) {
        const UnitBase* object = handle.Get();
        return object && object->isMyteam == bCheckTeam && !object->usedCurrentRoundTurn &&
               !object->GetSleep();
    });
}

void UnitBaseManager::ResetUsedTurn(bool bAll, bool bTeam) {
    for (const auto& handle : lUnitBaseObjects) {
        UnitBase* object = handle.Get();
        if (!object || (!bAll && object->isMyteam != bTeam)) {
            continue;
        }
        object->usedCurrentRoundTurn = false;
        if (auto* unit = EffectTargetKinds::AsBoardUnit(object)) {
            unit->SetAfterAttackEffectEnable(true);
        }
    }
}

void UnitBaseManager::EndTurnTeamBuffDecreaseTiming(bool bTeam) {
    // Walks a copy: a buff that expires may kill a unit, whose death takes it out of the registry.
    const engine::PooledVector<engine::Ref<UnitBase>> objects(lUnitBaseObjects.begin(),
                                                              lUnitBaseObjects.end());
    for (const auto& handle : objects) {
        auto* unit = EffectTargetKinds::AsBoardUnit(handle.Get());
        if (!unit || unit->isMyteam != bTeam) {
            continue;
        }
        if (unit->statManager &&
            unit->statManager->SpendBuffTurn(BuffDecreaseTimingType::End_Turn_Player_AllUnit)) {
            unit->DrawBuffUI();
        }
        unit->SetOnlyAttackUnit(false);
    }
}

void UnitBaseManager::UpdateRandomSeed() {
    m_nCurrentRandomSeedIndex = (m_nCurrentRandomSeedIndex + 1) % kRandomSeedCount;
}

std::int64_t UnitBaseManager::GetAllUnitSyncData() const {
    std::int64_t sum = 0;
    for (const auto& handle : lUnitBaseObjects) {
        if (const UnitBase* object = handle.Get()) {
            sum += object->GetSyncData();
        }
    }
    return sum;
}

bool UnitBaseManager::CheckIsCurrentMyPlayerTurn() const {
    const auto* side = EffectTargetKinds::AsPlayer(m_sCurrentTurnBase.Get());
    return side && side->playerInfo && side->playerInfo->isMyteam;
}

void UnitBaseManager::AllDisbleTargetClickUI() {
    for (const auto& handle : lUnitBaseObjects) {
        if (UnitBase* object = handle.Get()) {
            object->SetTargetHighlightingEnabled(false);
        }
    }
}

void UnitBaseManager::OnExitScene() {
    lUnitBaseObjects.clear();
}
