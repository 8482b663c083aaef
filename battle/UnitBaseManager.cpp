/*
 * Decides which registered object of a battle acts next and keeps the per-round state behind that
 * choice. Objects join and leave one list, whose order settles ties in speed. A turn change runs
 * through UpdateNextTurn, which searches the attacking team and, when nothing there is left, ends
 * its round and searches the other team with its turns restored. The pick is held as the current
 * turn until the next one. Init has to come first, since objects take their click handler from it
 * when they join.
 */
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
        // A QuickAction of 0 or less costs the unit one sleep buff, and a sleeping object is no
        // turn candidate.
        if (row->QuickAction <= 0) {
            unit->AddSleepBuff(1);
        }
    }
    lUnitBaseObjects.emplace_back(&sObject);
}

void UnitBaseManager::RemoveTurnBaseObject(const UnitBase& sObject) {
    // Compares addresses and takes out the first match; an object that is not registered leaves
    // the list as it is.
    const auto found =
        std::find_if(lUnitBaseObjects.begin(), lUnitBaseObjects.end(),
                     [&](const engine::Ref<UnitBase>& held) { return held.Get() == &sObject; });
    if (found != lUnitBaseObjects.end()) {
        lUnitBaseObjects.erase(found);
    }
}

UnitBase* UnitBaseManager::UpdateCurrentTurn(bool bCheckTeam) {
    return SetCurrentTurn(FindTurnCandidates(bCheckTeam, false).fastest);
}

bool UnitBaseManager::checkAllZeroTurnValue(bool bCheckTeam) const {
    return std::none_of(lUnitBaseObjects.begin(), lUnitBaseObjects.end(), [bCheckTeam](const auto& handle) {
        const UnitBase* object = handle.Get();
        return object && IsTurnCandidate(*object, bCheckTeam);
    });
}

UnitBase* UnitBaseManager::UpdateNextTurn(bool& bAttackTeam) {
    TurnCandidates found = FindTurnCandidates(bAttackTeam, false);
    // Tests anyLeft and not fastest: while only dead unused objects remain, the team keeps the
    // attack and the result is null.
    if (!found.anyLeft) {
        EndTurnTeamBuffDecreaseTiming(bAttackTeam);
        bAttackTeam = !bAttackTeam;
        // Searches after the flip, so the turns go back to the team now attacking. The result can
        // still be null, for example when that whole team sleeps.
        found = FindTurnCandidates(bAttackTeam, true);
    }
    return SetCurrentTurn(found.fastest);
}

UnitBaseManager::TurnCandidates UnitBaseManager::FindTurnCandidates(bool bTeam, bool bResetUsedTurn) {
    // The first live candidate of a stable sort by speed, highest first: of equal agilities the object
    // registered first acts, on every peer alike. Found in one pass, without sorting.
    TurnCandidates found;
    std::int32_t fastestSpeed = 0;
    for (const auto& handle : lUnitBaseObjects) {
        UnitBase* object = handle.Get();
        if (!object || object->isMyteam != bTeam) {
            continue;
        }
        // Has to precede the candidate test, or an object that acted last round would be skipped
        // for its old flag.
        if (bResetUsedTurn) {
            ResetUsedTurnOf(*object);
        }
        if (!IsTurnCandidate(*object, bTeam)) {
            continue;
        }
        found.anyLeft = true;
        if (object->bDead) {
            continue;
        }
        const std::int32_t speed = object->GetTurnSpeed();
        // The strict comparison keeps the earlier object on a tie: speeds 3, 5, 5 pick the second
        // object. Testing for null first lets a speed of 0 or less win when nothing faster exists.
        if (!found.fastest || speed > fastestSpeed) {
            found.fastest = object;
            fastestSpeed = speed;
        }
    }
    return found;
}

UnitBase* UnitBaseManager::SetCurrentTurn(UnitBase* object) {
    m_sCurrentTurnBase = object;
    return object;
}

void UnitBaseManager::ResetUsedTurn(bool bAll, bool bTeam) {
    for (const auto& handle : lUnitBaseObjects) {
        UnitBase* object = handle.Get();
        if (object && (bAll || object->isMyteam == bTeam)) {
            ResetUsedTurnOf(*object);
        }
    }
}

void UnitBaseManager::ResetUsedTurnOf(UnitBase& object) {
    object.usedCurrentRoundTurn = false;
    if (auto* unit = EffectTargetKinds::AsBoardUnit(&object)) {
        unit->SetAfterAttackEffectEnable(true);
    }
}

void UnitBaseManager::EndTurnTeamBuffDecreaseTiming(bool bTeam) {
    // Walks a copy of the team's board units: a buff that expires may kill a unit, whose death takes it out
    // of the registry.
    engine::PooledVector<engine::Ref<UnitBase>> units;
    units.reserve(lUnitBaseObjects.size());
    for (const auto& handle : lUnitBaseObjects) {
        const auto* unit = EffectTargetKinds::AsBoardUnit(handle.Get());
        if (unit && unit->isMyteam == bTeam) {
            units.push_back(handle);
        }
    }
    for (const auto& handle : units) {
        auto* unit = EffectTargetKinds::AsBoardUnit(handle.Get());
        // Checked again here, because a buff that expired on an earlier unit may have taken this
        // one away since the copy.
        if (!unit) {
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
    // Stays within 0 to 199: 198 becomes 199, and 199 becomes 0.
    m_nCurrentRandomSeedIndex = (m_nCurrentRandomSeedIndex + 1) % kRandomSeedCount;
}

std::int64_t UnitBaseManager::GetAllUnitSyncData() const {
    // A plain sum, so the total does not depend on the order in which the objects registered.
    std::int64_t sum = 0;
    for (const auto& handle : lUnitBaseObjects) {
        if (const UnitBase* object = handle.Get()) {
            sum += object->GetSyncData();
        }
    }
    return sum;
}

bool UnitBaseManager::CheckIsCurrentMyPlayerTurn() const {
    // Only a player object passes this cast, so the answer is false while a board unit is current
    // or nobody is.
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
