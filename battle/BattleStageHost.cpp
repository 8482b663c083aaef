/*
 * Passes each call of a battle side on to the driver, looking the driver up through its handle at
 * every call. When the handle is empty, commands do nothing and questions get a fixed neutral
 * answer, so a side can outlive the driver without checking for it.
 */
#include "battle/BattleStageHost.h"

#include "battle/BattleStageManager.h"

// Without a driver neither side counts as the first mover, whichever key is asked.
bool BattleStageHost::CheckFirstTeam(std::int64_t userKey) const {
    const BattleStageManager* driver = mDriver.Get();
    return driver && driver->CheckFirstTeam(userKey);
}

float BattleStageHost::CalcurateModeDelay(float delay, bool bOriginal) const {
    const BattleStageManager* driver = mDriver.Get();
    // Without a driver the asked delay comes back unchanged rather than as 0, so the caller's wait
    // keeps its length.
    return driver ? driver->CalcurateModeDelay(delay, bOriginal) : delay;
}

void BattleStageHost::DeadPlayer(Duelframe::Player& side) {
    if (BattleStageManager* driver = mDriver.Get()) {
        driver->DeadPlayer(side);
    }
}

bool BattleStageHost::IsPlayStatus() const {
    const BattleStageManager* driver = mDriver.Get();
    // False as well while a driver exists but its status is anything other than Play.
    return driver && driver->GetGamePlayStatus() == GamePlayStutas::Play;
}

void BattleStageHost::RemoveUnitBaseOnSpawnPoint(BoardUnitBase& unit) {
    if (BattleStageManager* driver = mDriver.Get()) {
        driver->RemoveUnitBaseOnSpawnPoint(unit);
    }
}

std::int32_t BattleStageHost::GetCurrentPlayStageIndex() const {
    const BattleStageManager* driver = mDriver.Get();
    // 0 here and PVE below are also what the driver answers before it has a player state, so
    // callers meet one default for both cases.
    return driver ? driver->GetCurrentPlayStageIndex() : 0;
}

StageModeType BattleStageHost::GetCurrentPlayStageMode() const {
    const BattleStageManager* driver = mDriver.Get();
    return driver ? driver->GetCurrentPlayStageMode() : StageModeType::PVE;
}

void BattleStageHost::AddUnitBaseOnSpawnPoint(BoardUnitBase& unit, BoardSlot* spawnPoint) {
    if (BattleStageManager* driver = mDriver.Get()) {
        driver->AddUnitBaseOnSpawnPoint(unit, spawnPoint);
    }
}

ISystemEffectBattle* BattleStageHost::GetSystemEffectBattle() {
    BattleStageManager* driver = mDriver.Get();
    // Only a battle whose scene is set up has a board to run effects on.
    return driver && driver->GetUnitBaseManager() ? driver : nullptr;
}

void BattleStageHost::SetGamePlayStatus(GamePlayStutas eStutas, float nDelay, bool bSendPacket) {
    if (BattleStageManager* driver = mDriver.Get()) {
        driver->SetGamePlayStatus(eStutas, nDelay, bSendPacket);
    }
}

void BattleStageHost::ClearCurrentActionDeadUnit() {
    if (BattleStageManager* driver = mDriver.Get()) {
        driver->ClearCurrentActionDeadUnit();
    }
}

void BattleStageHost::AddCurrentActionDeadUnit(BoardUnitBase& unit) {
    if (BattleStageManager* driver = mDriver.Get()) {
        driver->AddCurrentActionDeadUnit(unit);
    }
}

void BattleStageHost::StartSystemEffectDeadUnit() {
    if (BattleStageManager* driver = mDriver.Get()) {
        driver->StartSystemEffectDeadUnit();
    }
}

std::optional<float> BattleStageHost::OpenCardUseTutorialStep(const Duelframe::Player& side,
                                                              const std::shared_ptr<RuntimeCard>& card) {
    BattleStageManager* driver = mDriver.Get();
    // The answer without a driver is the same as when no tutorial step fits the card.
    return driver ? driver->OpenCardUseTutorialStep(side, card) : std::nullopt;
}

void BattleStageHost::ShowUnitEffect(const UnitBase& unit, std::int32_t effectId) {
    if (BattleStageManager* driver = mDriver.Get()) {
        driver->ShowUnitEffect(unit, effectId);
    }
}

void BattleStageHost::PlayCameraShake(InGameCameraShakeType type) {
    if (BattleStageManager* driver = mDriver.Get()) {
        driver->PlayCameraShake(type);
    }
}

std::int32_t BattleStageHost::GetTurnOverRemainTime() const {
    const BattleStageManager* driver = mDriver.Get();
    return driver ? driver->GetTurnOverRemainTime(false) : 0;
}
