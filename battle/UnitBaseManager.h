#pragma once

#include <cstdint>
#include <vector>

#include "battle/UnitBase.h"
#include "engine/core/Ref.h"

// The turn scheduler of one battle: the turn objects in registration order, the per-round used flags and
// the shared random seed index that every random choice of the battle reads.
class UnitBaseManager {
public:
    static constexpr std::int32_t kRandomSeedCount = 200;

    void Init(UnitBase::ClickTarget clickTargetFunc, std::int32_t currentRandomSeedIndex);
    // A board unit without a card row is not registered; one whose card has no quick action starts asleep.
    void AddTurnBaseObjet(UnitBase& sObject);
    void RemoveTurnBaseObject(const UnitBase& sObject);
    // The live, awake, unused object of that team with the highest agility, earlier registration first.
    UnitBase* UpdateCurrentTurn(bool bCheckTeam);
    // True when no object of that team is unused and awake; dead objects count here.
    bool checkAllZeroTurnValue(bool bCheckTeam) const;
    // The next actor after a turn: when nothing of the attacking team is left to act (checkAllZeroTurnValue),
    // its round ends (EndTurnTeamBuffDecreaseTiming), the other team attacks with its turns given back; then
    // UpdateCurrentTurn picks from the attacking team. Each object is looked at once for the check and the
    // pick.
    UnitBase* UpdateNextTurn(bool& bAttackTeam);
    void ResetUsedTurn(bool bAll, bool bTeam);
    // The team's board units spend their round-end buff turns and lose their only-attack flag.
    void EndTurnTeamBuffDecreaseTiming(bool bTeam);
    void UpdateRandomSeed();
    std::int64_t GetAllUnitSyncData() const;
    bool CheckIsCurrentMyPlayerTurn() const;
    void AllDisbleTargetClickUI();
    void OnExitScene();
    void SetEnableBoardUnitTurnOrderUI(bool /*bEnable*/) {}

    UnitBase* GetCurrentTurnBase() const { return m_sCurrentTurnBase.Get(); }
    std::int32_t GetCurrentRandomSeedIndex() const { return m_nCurrentRandomSeedIndex; }
    const std::vector<engine::Ref<UnitBase>>& GetUnitBaseObjects() const { return lUnitBaseObjects; }

private:
    // What one walk over a team finds: its fastest live candidate, and whether any candidate is left at all.
    struct TurnCandidates {
        UnitBase* fastest = nullptr;
        bool anyLeft = false;
    };
    // An object of the team that has not acted and is awake; dead ones included.
    static bool IsTurnCandidate(const UnitBase& object, bool bTeam) {
        return object.isMyteam == bTeam && !object.usedCurrentRoundTurn && !object.GetSleep();
    }
    // Optionally gives the team's turns back first, object by object.
    TurnCandidates FindTurnCandidates(bool bTeam, bool bResetUsedTurn);
    static void ResetUsedTurnOf(UnitBase& object);
    UnitBase* SetCurrentTurn(UnitBase* object);

    std::vector<engine::Ref<UnitBase>> lUnitBaseObjects;
    UnitBase::ClickTarget clickTargetFuncEvent;
    engine::Ref<UnitBase> m_sCurrentTurnBase;
    std::int32_t m_nCurrentRandomSeedIndex = 1;
};
